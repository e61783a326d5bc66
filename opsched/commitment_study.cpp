#include "opsched/commitment_study.h"

#include <ostream>

#include "opsched/commitment_states.h"
#include "opsched/period_table_report.h"
#include "opsched/schedule_report.h"
#include "opsched/sort_ascending.h"
#include "opsched/state_costs.h"

namespace opsched {

void SelectSearchStates(OpschedState& st, StateInts& list, const StateReals& costs, int& count,
                        int limit) {
  SortAscending(st, costs, st.state_count);
  count = 0;
  while (count < limit && count < st.state_count) {
    int s = st.sort_order[count + 1];
    if (costs[s] == HUGE_COST) break;
    ++count;
    list[count] = s;
  }
}

void CheckTransition(OpschedState& st, int r, int s) {
  st.trial_ok = true;
  st.trial_start_cost = 0;
  UnitSet units = st.state_units[s];
  for (int u = 1; u <= st.unit_count && st.trial_ok; ++u) {
    int c = st.prev_updown[r][u];
    if (c < 0) {
      if (InSet(units, u)) {
        if (-c * st.period_hours >= st.min_down[u]) {
          st.trial_updown[u] = 1;
          st.trial_start_cost = st.trial_start_cost + st.start_cost[u];
        } else {
          st.trial_ok = false;
        }
      } else {
        st.trial_updown[u] = c - 1;
      }
    } else {  // a counter of 0 (an initial status) counts as on
      if (InSet(units, u)) {
        st.trial_updown[u] = c + 1;
      } else if (c * st.period_hours >= st.min_up[u]) {
        st.trial_updown[u] = -1;
      } else {
        st.trial_ok = false;
      }
    }
  }
}

namespace {

// The states, the search limits and period 0: the initial state alone, at
// no cost, with the initial up/down counters.
void StartStudy(OpschedState& st, std::ostream& out) {
  BuildStates(st, out);
  if (st.search_n > st.state_count) st.search_n = st.state_count;
  if (st.search_x > st.state_count) st.search_x = st.state_count;

  PeriodRecord& initial = st.period[0];
  for (int s = 1; s <= st.state_count; ++s) {
    initial.fcost[s] = HUGE_COST;
    for (int u = 1; u <= st.unit_count; ++u) st.updown[s][u] = 0;
  }
  int s0 = st.init_state;
  initial.fcost[s0] = 0;
  initial.pcost[s0] = 0;
  initial.path[s0] = 0;
  for (int u = 1; u <= st.unit_count; ++u) st.updown[s0][u] = st.init_status[u];
  PrintPeriodTable(st, 0, out);
}

// Period t: the cheapest allowed change into each of the present search
// states from the previous search states. Sets `path_found` when any state
// of the period is reached.
void StudyPeriod(OpschedState& st, int t) {
  PeriodRecord& previous = st.period[t - 1];
  PeriodRecord& present = st.period[t];
  st.prev_updown = st.updown;
  for (int s = 1; s <= st.state_count; ++s) {
    present.fcost[s] = HUGE_COST;
    present.path[s] = 0;
    for (int u = 1; u <= st.unit_count; ++u) st.updown[s][u] = 0;
  }
  // Period 1 starts from the initial state alone.
  if (t == 1) {
    st.prev_list[1] = st.init_state;
    st.prev_count = 1;
  } else {
    SelectSearchStates(st, st.prev_list, previous.fcost, st.prev_count, st.search_n);
  }
  StateCosts(st, t);
  SelectSearchStates(st, st.pres_list, present.pcost, st.pres_count, st.search_x);

  st.path_found = false;
  for (int k = 1; k <= st.pres_count; ++k) {
    int s = st.pres_list[k];
    for (int j = 1; j <= st.prev_count; ++j) {
      int r = st.prev_list[j];
      CheckTransition(st, r, s);
      if (!st.trial_ok) continue;
      Real cand = (previous.fcost[r] + st.trial_start_cost) + present.pcost[s];
      // An equal cost replaces the stored one: the change examined last wins.
      if (cand <= present.fcost[s]) {
        present.fcost[s] = cand;
        for (int u = 1; u <= st.unit_count; ++u) st.updown[s][u] = st.trial_updown[u];
        present.path[s] = r;
        st.path_found = true;
      }
    }
  }
}

}  // namespace

void CommitmentStudy(OpschedState& st, std::ostream& out) {
  StartStudy(st, out);
  st.path_found = true;
  for (int t = 1; t <= st.period_count && st.path_found; ++t) {
    StudyPeriod(st, t);
    PrintPeriodTable(st, t, out);
  }

  if (st.path_found) {
    PrintSchedule(st, out);
  } else {
    out << "THERE IS NO SOLUTION" << '\n';
  }
}

}  // namespace opsched
