#pragma once

#include <array>

#include "linopt/lp_problem.h"

namespace linopt {

// The state of the dual simplex method on one problem, built from it by
// SetupStartingBasis: columns 1 .. struct_count are the structural
// variables, struct_count + i is the logical of row i. After every pivot,
// tableau and rhs hold the rows transformed by all pivots so far and cost
// the reduced costs; every row has one basic column (basic_row[j] is its
// row, 0 for a nonbasic column) whose tableau column is 1 in that row and 0
// elsewhere; every nonbasic column sits exactly on x_min or x_max, and the
// basic values satisfy the rows. Indexed from 1; index 0 is unused.
struct LpRun {
  int struct_count = 0;      // n
  int var_count = 0;         // n + m: every column, logicals included
  int constraint_count = 0;  // m
  int iteration = 0;
  std::array<std::array<Real, MAX_COLUMNS + 1>, MAX_ROWS + 1> tableau{};
  std::array<Real, MAX_ROWS + 1> rhs{};
  std::array<Real, MAX_COLUMNS + 1> cost{};  // the reduced costs
  std::array<Real, MAX_COLUMNS + 1> x_min{};
  std::array<Real, MAX_COLUMNS + 1> x_max{};
  std::array<Real, MAX_COLUMNS + 1> x_val{};
  std::array<int, MAX_COLUMNS + 1> basic_row{};
  std::array<bool, MAX_COLUMNS + 1> eq_logical{};  // the logical of an "=" row
  std::array<int, MAX_COLUMNS + 1> leave_count{};  // times left the basis since its last reset
  Real obj_offset = 0;  // minus the objective constant, updated by every pivot
};

// How a run ended (RunSimplex's result).
enum class LpOutcome {
  kOptimal,         // every basic column lies within its bounds
  kInfeasible,      // a basic column outside its bounds, and no column could enter
  kIterationLimit,  // stopped at the iteration limit with a basic column still outside
};

// The pivot position of an iteration: the leaving column's row and the
// entering column.
struct PivotPosition {
  int row = 0;
  int column = 0;
};

// The leaving column an iteration chooses (0 for none) and how far it lies
// outside its bounds.
struct LeavingChoice {
  int column = 0;
  Real violation = 0;
};

}  // namespace linopt
