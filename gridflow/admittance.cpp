/*
 * Turns the branch records into a table with an entry for each end of a branch, then sums that
 * table into the bus admittance matrix and lists the matrix columns worth visiting. The matrix is
 * built from the table alone, so the table must be filled first. Buses, branches and table entries
 * count from 1, while the column lists count from 0.
 */
#include "gridflow/admittance.h"

namespace gridflow {

void BuildBranchEndTable(Network& net, const BranchRecords& records) {
  int e = 1;
  auto add_entry = [&](int from, int to, const BranchRecord& rec) {
    net.be_from[e] = from;
    net.be_to[e] = to;
    net.be_r[e] = rec.r;
    net.be_x[e] = rec.x;
    net.be_charging[e] = rec.charging;
    net.be_mva_limit[e] = rec.mva_limit;
    net.be_type[e] = rec.type_word;
    net.be_tran[e] = rec.tran;
    ++e;
  };
  for (int b = 1; b <= net.bus_count; ++b) {
    for (int l = 1; l <= net.branch_count; ++l) {
      const BranchRecord& rec = records[l];
      if (rec.from_bus == b) {
        add_entry(b, rec.to_bus, rec);
      } else if (rec.to_bus == b) {
        add_entry(b, rec.from_bus, rec);
      }
    }
  }
  net.be_count = e - 1;
}

void BuildAdmittanceMatrix(Network& net) {
  for (auto& row : net.ybus) row.fill(Complex{});
  for (int e = 1; e <= net.be_count; ++e) {
    // A branch stands in the table once from each end; keeping the entry whose far bus is higher
    // counts it once and passes over self-joined ones.
    if (net.be_to[e] <= net.be_from[e]) continue;
    int i = net.be_from[e];
    int k = net.be_to[e];
    Real r = net.be_r[e];
    Real x = net.be_x[e];
    Real c = net.be_charging[e];
    Real d = r * r + x * x;
    Real g = r / d;
    // For r = 0.03 and x = 0.04, d = 0.0025, g = 12 and b = -16.
    Real b = -x / d;
    net.ybus[i][k] = {net.ybus[i][k].re - g, net.ybus[i][k].im - b};
    net.ybus[k][i] = {net.ybus[k][i].re - g, net.ybus[k][i].im - b};
    net.ybus[i][i].re = net.ybus[i][i].re + g;
    net.ybus[i][i].im = (net.ybus[i][i].im + b) + c;
    net.ybus[k][k].re = net.ybus[k][k].re + g;
    net.ybus[k][k].im = (net.ybus[k][k].im + b) + c;
  }
  IndexAdmittanceMatrix(net);
}

void IndexAdmittanceMatrix(Network& net) {
  for (int i = 1; i <= net.bus_count; ++i) {
    int count = 0;
    for (int j = 1; j <= net.bus_count; ++j) {
      if (j == i || IsNonZero(net.ybus[i][j])) net.ybus_columns[i][count++] = j;
    }
    net.ybus_column_count[i] = count;
  }
}

}  // namespace gridflow
