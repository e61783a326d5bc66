#include "opsched/commitment_study.h"

#include <cmath>
#include <ostream>

#include "opsched/commitment_states.h"
#include "opsched/period_table_report.h"
#include "opsched/schedule_report.h"
#include "opsched/sort_ascending.h"
#include "opsched/state_costs.h"

namespace opsched {

void SelectSearchStates(OpschedState& st, StateInts& list, const StateReals& costs,
                        const StateFlags& eligible, int& count, int limit) {
  SortAscending(st, costs, st.state_count);
  count = 0;
  for (int i = 1; i <= st.state_count && count < limit; ++i) {
    int s = st.sort_order[i];
    if (eligible[s]) list[++count] = s;
  }
}

TransitionMasks TransitionMasksOf(const OpschedState& st, int r) {
  TransitionMasks masks;
  for (int u = 1; u <= st.unit_count; ++u) {
    int c = st.prev_updown[r][u];
    if (c < 0) {
      masks.off = WithUnit(masks.off, u);
      if (!(-c * st.period_hours >= st.min_down[u])) masks.held_off = WithUnit(masks.held_off, u);
    } else if (!(c * st.period_hours >= st.min_up[u])) {
      // A counter of 0 (an initial status) counts as on.
      masks.held_on = WithUnit(masks.held_on, u);
    }
  }
  return masks;
}

void BuildStartCostTable(OpschedState& st) {
  st.start_cost_of_set[0] = 0;
  for (int u = 1; u <= st.unit_count; ++u) {
    // The sets whose highest unit is u: those below it with u added.
    UnitSet bit = WithUnit(0, u);
    for (UnitSet below = 0; below < bit; below = static_cast<UnitSet>(below + 2)) {
      st.start_cost_of_set[below | bit] = st.start_cost_of_set[below] + st.start_cost[u];
    }
  }
}

void NextCounters(const OpschedState& st, int r, UnitSet units, UnitInts& counters) {
  for (int u = 1; u <= st.unit_count; ++u) {
    int c = st.prev_updown[r][u];
    if (c < 0) {
      counters[u] = InSet(units, u) ? 1 : c - 1;
    } else {
      counters[u] = InSet(units, u) ? c + 1 : -1;
    }
  }
}

namespace {

// The states, the search limits and period 0: the initial state alone, at
// no cost, with the initial up/down counters.
void StartStudy(OpschedState& st, std::ostream& out) {
  BuildStates(st, out);
  BuildStartCostTable(st);
  if (st.search_n > st.state_count) st.search_n = st.state_count;
  if (st.search_x > st.state_count) st.search_x = st.state_count;

  PeriodRecord& initial = st.period[0];
  for (int s = 1; s <= st.state_count; ++s) {
    initial.fcost[s] = HUGE_COST;
    initial.feasible[s] = false;
    initial.reached[s] = false;
    for (int u = 1; u <= st.unit_count; ++u) st.updown[s][u] = 0;
  }
  int s0 = st.init_state;
  initial.fcost[s0] = 0;
  initial.pcost[s0] = 0;
  initial.path[s0] = 0;
  initial.feasible[s0] = true;
  initial.reached[s0] = true;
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
    present.reached[s] = false;
    for (int u = 1; u <= st.unit_count; ++u) st.updown[s][u] = 0;
  }
  // Period 1 starts from the initial state alone.
  if (t == 1) {
    st.prev_list[1] = st.init_state;
    st.prev_count = 1;
  } else {
    SelectSearchStates(st, st.prev_list, previous.fcost, previous.reached, st.prev_count,
                       st.search_n);
  }
  StateCosts(st, t);
  SelectSearchStates(st, st.pres_list, present.pcost, present.feasible, st.pres_count, st.search_x);

  // Each change tested on whole unit sets: the masks once per previous
  // state, the start-up costs from the table, the counters only for a
  // change that is kept.
  for (int j = 1; j <= st.prev_count; ++j)
    st.prev_masks[j] = TransitionMasksOf(st, st.prev_list[j]);
  st.path_found = false;
  for (int k = 1; k <= st.pres_count; ++k) {
    int s = st.pres_list[k];
    UnitSet units = st.state_units[s];
    int kept = 0;
    for (int j = 1; j <= st.prev_count; ++j) {
      const TransitionMasks& masks = st.prev_masks[j];
      if (!TransitionAllowed(masks, units)) continue;
      int r = st.prev_list[j];
      Real cand = (previous.fcost[r] + st.start_cost_of_set[units & masks.off]) + present.pcost[s];
      // An equal cost replaces the stored one: the change examined last wins.
      // The first candidate is taken whatever its cost, unless that is not
      // a number, which no comparison takes.
      bool first = kept == 0;
      if (first ? !std::isnan(cand) : cand <= present.fcost[s]) {
        present.fcost[s] = cand;
        kept = r;
      }
    }
    if (kept != 0) {
      NextCounters(st, kept, units, st.updown[s]);
      present.path[s] = kept;
      present.reached[s] = true;
      st.path_found = true;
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
