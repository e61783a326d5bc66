#pragma once

#include "gridflow/network.h"

namespace gridflow {

// One branch record as read from the data file.
struct BranchRecord {
  int from_bus = 0;
  int to_bus = 0;
  Real r = 0, x = 0, charging = 0, mva_limit = 0;  // per unit; MVA as read
  std::string type_word;                           // "TRAN" marks a transformer
  int tran = 0;                                    // transformer number, 0 for a line
};

using BranchRecords = Table<BranchRecord, MAX_BRANCH_RECORDS>;

// Fills the branch-end table from `records[1..branch_count]`: for each bus in
// ascending order, one entry per branch that touches it, in file order. A
// branch whose two ends are the same bus gives one entry. The caller has
// checked that the table holds all entries and every end lies within
// 1..bus_count.
void BuildBranchEndTable(Network& net, const BranchRecords& records);

// Builds ybus (per unit) from the branch-end table, each branch once from its
// lower-numbered bus: series admittance 1/(R + jX) off the diagonal
// (negated) and on both diagonals, the whole charging susceptance added at
// both ends. Tap ratios take no part. The caller has refused R = X = 0.
// Indexes the matrix (IndexAdmittanceMatrix).
void BuildAdmittanceMatrix(Network& net);

// Lists, for rows 1..bus_count, the columns of ybus that the network sums
// take (ybus_columns, ybus_column_count): the diagonal and every element
// that is not exactly 0 + j0, in ascending order. A zero element adds
// nothing to a sum, so the sums over the list are the sums over the row.
// Called again whenever ybus is changed. Cannot fail.
void IndexAdmittanceMatrix(Network& net);

}  // namespace gridflow
