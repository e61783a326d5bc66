#include "linopt/dual_values.h"

#include <cmath>

#include "linopt/dual_simplex.h"

namespace linopt {

namespace {

// Also turns -0 into 0, so that no price is written with a sign.
Real ZeroWithinTolerance(Real value) { return std::fabs(value) <= LP_TOLERANCE ? 0 : value; }

}  // namespace

// The tableau holds the rows [A I] x = b with the logical of row i in column
// n + i, whose own cost is 0. Its reduced cost is therefore 0 - y_i, where
// y = c_B B^-1 are the simplex multipliers of the final basis B, and y_i is
// the derivative of the cost c_B B^-1 (b - N x_N) + c_N x_N + K with respect
// to b_i: the price of row i is minus the reduced cost of its logical. The
// reduced cost row holds c_j - y A_j for the structural columns.
//
// The signs follow from the logicals' bounds. At an optimum of this
// minimisation a nonbasic column at its lower bound has a reduced cost of
// at least 0, one at its upper bound at most 0, a basic one 0. A "<" row's
// logical runs from 0 to BIG_BOUND: binding, it sits at its lower bound 0,
// so its price is at most 0 (more room can only lower the cost); a ">"
// row's logical runs from -BIG_BOUND to 0: binding, it sits at its upper
// bound 0, so its price is at least 0; a row that is not binding has its
// logical basic and a price of 0. An "=" row's logical is fixed at 0, and
// its price may have either sign.
DualValues ComputeDuals(const LpRun& run) {
  DualValues duals;
  for (int i = 1; i <= run.constraint_count; ++i) {
    duals.price[i] = ZeroWithinTolerance(-run.cost[run.struct_count + i]);
  }
  for (int j = 1; j <= run.struct_count; ++j) {
    duals.reduced_cost[j] = ZeroWithinTolerance(run.cost[j]);
  }
  return duals;
}

}  // namespace linopt
