/*
 * Reduces a solved state to its extremes and violation counts in two passes, one over the buses
 * and one over the branches. Parts not solved are skipped, so they cannot distort the figures.
 */
#include "powerflow/operating_limits.h"

#include <cstddef>

#include "powerflow/branch_flows.h"

namespace powerflow {

OperatingFigures FiguresOf(const Network& net, const std::vector<Real>& vm,
                           const std::vector<bool>& solved, const std::vector<Complex>& from_power,
                           const std::vector<Complex>& to_power) {
  OperatingFigures figures;
  for (std::size_t i = 0; i < vm.size(); ++i) {
    if (!solved[i]) continue;
    const Real v = vm[i];
    // An index of -1 means no bus has been taken yet, so the initial 0 is never compared as a
    // voltage. The strict comparison keeps the earlier bus on a tie.
    if (figures.min_vm_bus < 0 || v < figures.min_vm) {
      figures.min_vm = v;
      figures.min_vm_bus = static_cast<int>(i);
    }
    if (figures.max_vm_bus < 0 || v > figures.max_vm) {
      figures.max_vm = v;
      figures.max_vm_bus = static_cast<int>(i);
    }
    if (OutsideVoltageLimits(net, i, v)) ++figures.voltage_violations;
  }
  for (int k = 0; k < net.branches.Count(); ++k) {
    const auto i = static_cast<std::size_t>(k);
    // A branch of a part left out carries no flow that was solved.
    if (!solved[static_cast<std::size_t>(net.branches.from[i])]) continue;
    const std::optional<Real> loading = BranchLoading(net, k, from_power[i], to_power[i]);
    if (!loading) continue;
    if (!figures.max_loading || *loading > *figures.max_loading) {
      figures.max_loading = loading;
      figures.max_loading_branch = k;
    }
    // Exactly 100 percent is not counted; 100.1 is.
    if (*loading > OVERLOAD_PERCENT) ++figures.overloads;
  }
  return figures;
}

}  // namespace powerflow
