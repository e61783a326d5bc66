#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "powerflow/network_model.h"

namespace powerflow {

// How a solved state stands against the case's limits: the lowest and
// highest voltage (pu) over the buses solved, the highest branch loading
// (percent of rate A, the larger of its two ends, over the branches in
// service between buses solved that have a rating), the buses outside
// V min..V max and the branches above 100 percent.
struct OperatingFigures {
  Real min_vm = 0, max_vm = 0;
  int min_vm_bus = -1, max_vm_bus = -1;  // internal indexes; -1 when no bus is solved
  std::optional<Real> max_loading;       // percent; none when no branch has a rating
  int max_loading_branch = -1;           // its branch row, 0-based
  int voltage_violations = 0;
  int overloads = 0;
};

// A loading above this is an overload, percent of rate A.
inline constexpr Real OVERLOAD_PERCENT = 100.0;

// Whether bus `i` of `net` at the magnitude `vm` (pu) is outside its
// V min..V max (never, for a bus without limits).
inline bool OutsideVoltageLimits(const Network& net, std::size_t i, Real vm) {
  return net.has_v_limits[i] && (vm < net.v_min[i] || vm > net.v_max[i]);
}

// The figures of `net` at the bus magnitudes `vm` (pu) over the buses with
// `solved` set, and the branch-end powers `from_power`, `to_power` (pu) of
// its branches in service. The first bus or branch in the case's order
// wins a tie. Cannot fail.
OperatingFigures FiguresOf(const Network& net, const std::vector<Real>& vm,
                           const std::vector<bool>& solved, const std::vector<Complex>& from_power,
                           const std::vector<Complex>& to_power);

}  // namespace powerflow
