#pragma once

#include <optional>
#include <vector>

#include "powerflow/power_flow.h"

namespace powerflow {

// The totals and the limits of a solution, over the solved buses and the
// branches in service: powers per unit (P + jQ), voltages per unit.
struct SolutionTotals {
  int buses = 0, generators = 0, branches = 0;  // in service and solved
  int islanded_buses = 0;
  Complex generation, load, shunt;           // shunt: drawn by the bus shunts
  Complex losses;                            // series I²·z of the branches
  Real charging = 0;                         // Mvar made by the line charging, pu
  int lowest_bus = -1, highest_bus = -1;     // internal indexes of the extreme voltages
  std::vector<int> buses_outside_limits;     // below v_min or above v_max
  std::vector<int> branches_over_rating;     // loading above 100 percent
  std::vector<int> generators_at_limit;      // at or beyond a reactive limit
  std::vector<std::optional<Real>> loading;  // per branch, percent
  std::vector<int> at_limit;                 // per generator: +1 max, −1 min, 0 neither
};

// Below this a generator's Q is taken as at its limit, pu.
inline constexpr Real AT_LIMIT_MARGIN = 1e-6;

// Works out the totals and the limits of `result` on `net`. Cannot fail.
SolutionTotals ComputeTotals(const Network& net, const PowerFlowResult& result);

}  // namespace powerflow
