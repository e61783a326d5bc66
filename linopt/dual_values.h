#pragma once

#include <array>

#include "linopt/lp_run.h"

namespace linopt {

// The dual values at the final basis of a run.
struct DualValues {
  // price[i]: the change of the optimal cost per unit increase of b_i.
  std::array<Real, MAX_ROWS + 1> price{};
  // reduced_cost[j]: c_j minus the prices times column j of the problem.
  std::array<Real, MAX_COLUMNS + 1> reduced_cost{};
};

// The shadow prices of rows 1 .. m and the reduced costs of the structural
// columns 1 .. n, read from the run's final reduced-cost row without another
// solve; values within LP_TOLERANCE of 0 are 0. Meaningful after a run that
// ended on a solution; after the iteration limit they belong to the last
// basis, not to an optimum.
DualValues ComputeDuals(const LpRun& run);

}  // namespace linopt
