#include "opsched/state_costs.h"

#include <optional>

#include "opsched/unit_cost.h"

namespace opsched {

namespace {

// The state's cost of carrying `load`, or nothing when it cannot.
std::optional<Real> LoadedStateCost(OpschedState& st, UnitSet units, Real load) {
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
  std::array<bool, MAX_UNITS + 1> loaded{};
  for (int u = 1; u <= st.unit_count; ++u) {
    if (InSet(units, u)) st.unit_mw[u] = st.min_mw[u];
  }
  for (;;) {
    // The lowest heat rate not yet loaded; equal rates: the lowest number.
    int next = 0;
    for (int u = 1; u <= st.unit_count; ++u) {
      if (!InSet(units, u) || loaded[u]) continue;
      if (next == 0 || st.inc_hr[u] < st.inc_hr[next]) next = u;
    }
    if (next == 0) break;  // every unit at its maximum
    Real room = st.max_mw[next] - st.min_mw[next];
    if (rem < room) {
      st.unit_mw[next] = st.min_mw[next] + rem;
      break;
    }
    st.unit_mw[next] = st.max_mw[next];
    rem = rem - room;
    loaded[next] = true;
  }

  Real cost = 0;
  for (int u = 1; u <= st.unit_count; ++u) {
    if (!InSet(units, u)) continue;
    cost = cost + UnitHourlyCost(st, u, st.unit_mw[u]) * st.period_hours;
  }
  return cost;
}

}  // namespace

void StateCosts(OpschedState& st, int p) {
  PeriodRecord& record = st.period[p];
  for (int s = 1; s <= st.state_count; ++s) {
    std::optional<Real> cost = LoadedStateCost(st, st.state_units[s], record.load);
    record.feasible[s] = cost.has_value();
    record.pcost[s] = cost.value_or(HUGE_COST);
  }
}

}  // namespace opsched
