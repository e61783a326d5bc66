/*
 * Reduces a finished power flow to totals and limit lists in three passes: buses, then generators,
 * then branches. Each pass skips what lies outside the solved part of the network, so the sums
 * cover the same islands. The lists hold internal indexes in ascending order, while at_limit and
 * loading keep one slot per generator or branch, skipped ones included.
 */
#include "powerflow/solution_totals.h"

#include <cstddef>

#include "powerflow/branch_flows.h"
#include "powerflow/operating_limits.h"

namespace powerflow {

SolutionTotals ComputeTotals(const Network& net, const PowerFlowResult& result) {
  SolutionTotals t;
  const auto n = static_cast<std::size_t>(net.BusCount());
  for (std::size_t i = 0; i < n; ++i) {
    if (!result.solved[i]) {
      ++t.islanded_buses;
      continue;
    }
    ++t.buses;
    const Real vm = result.voltages.vm[i];
    t.load += net.loads.power[i];
    // Power drawn is conj(Y)·|V|², so a capacitor counts as negative Q: Y = 0.05 + j0.20 at 1.0 pu
    // gives 0.05 - j0.20.
    t.shunt += std::conj(net.shunts.admittance[i]) * vm * vm;
    // The test for -1 comes first because it keeps the initial value from being used as an index;
    // the strict comparison leaves the first of equal voltages in place.
    if (t.lowest_bus < 0 || vm < result.voltages.vm[static_cast<std::size_t>(t.lowest_bus)]) {
      t.lowest_bus = static_cast<int>(i);
    }
    if (t.highest_bus < 0 || vm > result.voltages.vm[static_cast<std::size_t>(t.highest_bus)]) {
      t.highest_bus = static_cast<int>(i);
    }
    if (OutsideVoltageLimits(net, i, vm)) {
      t.buses_outside_limits.push_back(static_cast<int>(i));
    }
  }
  const GeneratorSet& g = net.generators;
  t.at_limit.assign(g.bus.size(), 0);
  for (std::size_t k = 0; k < g.bus.size(); ++k) {
    if (!g.in_service[k] || !result.solved[static_cast<std::size_t>(g.bus[k])]) continue;
    ++t.generators;
    const Complex s = result.generator_power[k];
    t.generation += s;
    if (s.imag() >= g.q_max[k] - AT_LIMIT_MARGIN) t.at_limit[k] = 1;
    // Tested second, so a generator whose two limits coincide is marked -1 when its Q sits on
    // them.
    if (s.imag() <= g.q_min[k] + AT_LIMIT_MARGIN) t.at_limit[k] = -1;
    if (t.at_limit[k] != 0) t.generators_at_limit.push_back(static_cast<int>(k));
  }
  const BranchSet& br = net.branches;
  t.loading.assign(br.from.size(), std::nullopt);
  for (std::size_t k = 0; k < br.from.size(); ++k) {
    if (!br.in_service[k] || !result.solved[static_cast<std::size_t>(br.from[k])]) continue;
    ++t.branches;
    // For a DC result the loss and charging totals stay 0; loading is still worked out from the
    // branch powers.
    if (!result.dc) {
      const BranchLosses losses = LossesOf(net, static_cast<int>(k), result.voltages.v);
      t.losses += losses.series;
      t.charging += losses.charging;
    }
    t.loading[k] =
        BranchLoading(net, static_cast<int>(k), result.from_power[k], result.to_power[k]);
    // A branch without a loading figure is never listed as over its rating.
    if (t.loading[k] && *t.loading[k] > OVERLOAD_PERCENT) {
      t.branches_over_rating.push_back(static_cast<int>(k));
    }
  }
  return t;
}

}  // namespace powerflow
