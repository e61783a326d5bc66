#include "opsched/commitment_study.h"

#include <ostream>

#include "opsched/commitment_states.h"
#include "opsched/period_table_report.h"
#include "opsched/schedule_report.h"
#include "opsched/sort_ascending.h"
#include "opsched/state_costs.h"

namespace opsched {

SearchList SelectSearchStates(const OpschedState& st, const StateReals& costs,
                              const StateFlags& eligible, int limit) {
  StateInts order = SortAscending(costs, st.state_count);
  SearchList list;
  for (int i = 1; i <= st.state_count && list.count < limit; ++i) {
    int s = order[i];
    if (eligible[s]) list.states[++list.count] = s;
  }
  return list;
}

TransitionMasks TransitionMasksOf(const OpschedState& st, int r) {
  TransitionMasks masks;
  for (int u = 1; u <= st.unit_count; ++u) {
    int c = st.prev_updown[r][u];
    if (c < 0) {
      masks.off = WithUnit(masks.off, u);
      if (!MinimumTimeServed(-c, st.period_hours, st.min_down[u])) {
        masks.held_off = WithUnit(masks.held_off, u);
      }
    } else if (!MinimumTimeServed(c, st.period_hours, st.min_up[u])) {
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

// The cheapest allowed change into each state of `pres` from the states of
// `prev` in period t: each change tested on whole unit sets, the masks once
// per previous state, the start-up costs from the table, the counters only
// for a change that is kept. True when any state of the period is reached.
bool SearchChanges(OpschedState& st, int t, const SearchList& prev, const SearchList& pres) {
  const PeriodRecord& previous = st.period[t - 1];
  PeriodRecord& present = st.period[t];
  std::array<TransitionMasks, MAX_STATES + 1> prev_masks{};
  for (int j = 1; j <= prev.count; ++j) prev_masks[j] = TransitionMasksOf(st, prev.states[j]);
  bool path_found = false;
  for (int k = 1; k <= pres.count; ++k) {
    int s = pres.states[k];
    UnitSet units = st.state_units[s];
    int kept = 0;
    for (int j = 1; j <= prev.count; ++j) {
      const TransitionMasks& masks = prev_masks[j];
      if (!TransitionAllowed(masks, units)) continue;
      int r = prev.states[j];
      Real cand = (previous.fcost[r] + st.start_cost_of_set[units & masks.off]) + present.pcost[s];
      // The first allowed change is taken whatever its cost; an equal cost
      // replaces the stored one, so the change examined last wins.
      if (kept == 0 || cand <= present.fcost[s]) {
        present.fcost[s] = cand;
        kept = r;
      }
    }
    if (kept != 0) {
      NextCounters(st, kept, units, st.updown[s]);
      present.path[s] = kept;
      present.reached[s] = true;
      path_found = true;
    }
  }
  return path_found;
}

// Period t: its search states, then the changes into them. True when any
// state of the period is reached.
bool StudyPeriod(OpschedState& st, int t) {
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
  SearchList prev;
  if (t == 1) {
    prev.states[1] = st.init_state;
    prev.count = 1;
  } else {
    prev = SelectSearchStates(st, previous.fcost, previous.reached, st.search_n);
  }
  StateCosts(st, t);
  SearchList pres = SelectSearchStates(st, present.pcost, present.feasible, st.search_x);
  return SearchChanges(st, t, prev, pres);
}

}  // namespace

void CommitmentStudy(OpschedState& st, std::ostream& out) {
  StartStudy(st, out);
  bool path_found = true;
  for (int t = 1; t <= st.period_count && path_found; ++t) {
    path_found = StudyPeriod(st, t);
    PrintPeriodTable(st, t, out);
  }

  if (path_found) {
    PrintSchedule(st, out);
  } else {
    out << "THERE IS NO SOLUTION" << '\n';
  }
}

}  // namespace opsched
