/*
 * Builds small studies in memory for the tests. A new state is filled by appending units and
 * periods, and each append raises its count before using it as the index, so entries start at 1.
 * No limit is checked here, so callers must stay within the table sizes.
 */
#pragma once

// Small hand-built studies for the tests.

#include <memory>

#include "opsched/opsched_state.h"

namespace opsched {

// Tests fill this by position, so reordering the fields would silently change their studies.
struct UnitFixture {
  Real min_mw, max_mw, inc_hr, no_load_cost, start_cost, fuel_cost;
  int min_up, min_down, init_status;
};

inline std::unique_ptr<OpschedState> NewState() { return std::make_unique<OpschedState>(); }

inline void AddUnit(OpschedState& st, const UnitFixture& f) {
  int u = ++st.unit_count;
  st.min_mw[u] = f.min_mw;
  st.max_mw[u] = f.max_mw;
  st.inc_hr[u] = f.inc_hr;
  st.no_load_cost[u] = f.no_load_cost;
  st.start_cost[u] = f.start_cost;
  st.fuel_cost[u] = f.fuel_cost;
  st.min_up[u] = f.min_up;
  st.min_down[u] = f.min_down;
  st.init_status[u] = f.init_status;
}

inline void AddPeriod(OpschedState& st, Real load) { st.period[++st.period_count].load = load; }

inline UnitSet SetOf(std::initializer_list<int> units) {
  UnitSet set = 0;
  for (int u : units) set = WithUnit(set, u);
  return set;
}

// The two-unit study worked by hand: unit 1 2..10 MW on, unit 2 3..8 MW off.
inline void AddWorkedUnits(OpschedState& st) {
  AddUnit(st, {2, 10, 900, 10, 20, 20, 0, 0, 1});
  AddUnit(st, {3, 8, 800, 15, 30, 20, 0, 0, -1});
}

}  // namespace opsched
