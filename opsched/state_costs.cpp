#include "opsched/state_costs.h"

#include <optional>

#include "opsched/unit_cost.h"

namespace opsched {

UnitInts MeritOrder(const OpschedState& st) {
  UnitInts order{};
  // Insertion behind every unit of the same or a lower heat rate keeps equal
  // rates in unit order.
  for (int u = 1; u <= st.unit_count; ++u) {
    int at = u;
    while (at > 1 && st.inc_hr[u] < st.inc_hr[order[at - 1]]) {
      order[at] = order[at - 1];
      --at;
    }
    order[at] = u;
  }
  return order;
}

std::optional<UnitReals> MeritOrderLoading(const OpschedState& st, const UnitInts& merit,
                                           UnitSet units, Real load) {
  Real sum_min = 0;
  Real sum_max = 0;
  for (int u = 1; u <= st.unit_count; ++u) {
    if (!InSet(units, u)) continue;
    sum_min += st.min_mw[u];
    sum_max += st.max_mw[u];
  }
  // Feasible only strictly between the total minimum and maximum.
  if (!(sum_min < load && load < sum_max)) return std::nullopt;

  Real rem = load - sum_min;
  UnitReals unit_mw{};
  for (int u = 1; u <= st.unit_count; ++u) {
    if (InSet(units, u)) unit_mw[u] = st.min_mw[u];
  }
  // The state's units raised in merit order until the rest fits; past the
  // last, every unit is at its maximum.
  for (int i = 1; i <= st.unit_count; ++i) {
    int next = merit[i];
    if (!InSet(units, next)) continue;
    Real room = st.max_mw[next] - st.min_mw[next];
    if (rem < room) {
      unit_mw[next] = st.min_mw[next] + rem;
      break;
    }
    unit_mw[next] = st.max_mw[next];
    rem = rem - room;
  }
  return unit_mw;
}

namespace {

// The state's cost of carrying `load` for the period, or nothing when it
// cannot.
std::optional<Real> LoadedStateCost(const OpschedState& st, const UnitInts& merit, UnitSet units,
                                    Real load) {
  std::optional<UnitReals> unit_mw = MeritOrderLoading(st, merit, units, load);
  if (!unit_mw) return std::nullopt;
  Real cost = 0;
  for (int u = 1; u <= st.unit_count; ++u) {
    if (!InSet(units, u)) continue;
    cost = cost + UnitHourlyCost(st, u, (*unit_mw)[u]) * st.period_hours;
  }
  return cost;
}

}  // namespace

void StateCosts(OpschedState& st, int p) {
  PeriodRecord& record = st.period[p];
  const UnitInts merit = MeritOrder(st);
  for (int s = 1; s <= st.state_count; ++s) {
    std::optional<Real> cost = LoadedStateCost(st, merit, st.state_units[s], record.load);
    record.feasible[s] = cost.has_value();
    record.pcost[s] = cost.value_or(HUGE_COST);
  }
}

}  // namespace opsched
