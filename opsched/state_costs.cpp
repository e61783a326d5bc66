#include "opsched/state_costs.h"

#include <optional>

#include "opsched/unit_cost.h"

namespace opsched {

UnitInts MeritOrder(const UnitData& data) {
  UnitInts order{};
  // Insertion behind every unit of the same or a lower heat rate keeps equal
  // rates in unit order.
  for (int u = 1; u <= data.unit_count; ++u) {
    int at = u;
    while (at > 1 && data.inc_hr[u] < data.inc_hr[order[at - 1]]) {
      order[at] = order[at - 1];
      --at;
    }
    order[at] = u;
  }
  return order;
}

std::optional<UnitReals> MeritOrderLoading(const UnitData& data, const UnitInts& merit,
                                           UnitSet units, Real load) {
  Real sum_min = 0;
  Real sum_max = 0;
  for (int u = 1; u <= data.unit_count; ++u) {
    if (!InSet(units, u)) continue;
    sum_min += data.min_mw[u];
    sum_max += data.max_mw[u];
  }
  // Feasible only strictly between the total minimum and maximum.
  if (!(sum_min < load && load < sum_max)) return std::nullopt;

  Real rem = load - sum_min;
  UnitReals unit_mw{};
  for (int u = 1; u <= data.unit_count; ++u) {
    if (InSet(units, u)) unit_mw[u] = data.min_mw[u];
  }
  // The state's units raised in merit order until the rest fits; past the
  // last, every unit is at its maximum.
  for (int i = 1; i <= data.unit_count; ++i) {
    int next = merit[i];
    if (!InSet(units, next)) continue;
    Real room = data.max_mw[next] - data.min_mw[next];
    if (rem < room) {
      unit_mw[next] = data.min_mw[next] + rem;
      break;
    }
    unit_mw[next] = data.max_mw[next];
    rem = rem - room;
  }
  return unit_mw;
}

namespace {

// The state's cost of carrying `load` for the period, or nothing when it
// cannot.
std::optional<Real> LoadedStateCost(const UnitData& data, const UnitInts& merit, UnitSet units,
                                    Real load) {
  std::optional<UnitReals> unit_mw = MeritOrderLoading(data, merit, units, load);
  if (!unit_mw) return std::nullopt;
  Real cost = 0;
  for (int u = 1; u <= data.unit_count; ++u) {
    if (!InSet(units, u)) continue;
    cost = cost + UnitHourlyCost(data, u, (*unit_mw)[u]) * data.period_hours;
  }
  return cost;
}

}  // namespace

void StateCosts(const UnitData& data, CommitmentRun& run, int p) {
  PeriodRecord& record = run.period[p];
  const UnitInts merit = MeritOrder(data);
  for (int s = 1; s <= run.state_count; ++s) {
    std::optional<Real> cost = LoadedStateCost(data, merit, run.state_units[s], data.load[p]);
    record.feasible[s] = cost.has_value();
    record.pcost[s] = cost.value_or(HUGE_COST);
  }
}

}  // namespace opsched
