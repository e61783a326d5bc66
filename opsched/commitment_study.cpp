#include "opsched/commitment_study.h"

#include <algorithm>

#include "opsched/commitment_states.h"
#include "opsched/sort_ascending.h"
#include "opsched/state_costs.h"

namespace opsched {

SearchList SelectSearchStates(const CommitmentRun& run, const StateReals& costs,
                              const StateFlags& eligible, int limit) {
  StateInts order = SortAscending(costs, run.state_count);
  SearchList list;
  for (int i = 1; i <= run.state_count && list.count < limit; ++i) {
    int s = order[i];
    if (eligible[s]) list.states[++list.count] = s;
  }
  return list;
}

TransitionMasks TransitionMasksOf(const UnitData& data, const SearchWork& work, int r) {
  TransitionMasks masks;
  for (int u = 1; u <= data.unit_count; ++u) {
    int c = work.prev_updown[r][u];
    if (c < 0) {
      masks.off = WithUnit(masks.off, u);
      if (!MinimumTimeServed(-c, data.period_hours, data.min_down[u])) {
        masks.held_off = WithUnit(masks.held_off, u);
      }
    } else if (!MinimumTimeServed(c, data.period_hours, data.min_up[u])) {
      // A counter of 0 (an initial status) counts as on.
      masks.held_on = WithUnit(masks.held_on, u);
    }
  }
  return masks;
}

void BuildStartCostTable(const UnitData& data, SearchWork& work) {
  work.start_cost_of_set[0] = 0;
  for (int u = 1; u <= data.unit_count; ++u) {
    // The sets whose highest unit is u: those below it with u added.
    UnitSet bit = WithUnit(0, u);
    for (UnitSet below = 0; below < bit; below = static_cast<UnitSet>(below + 2)) {
      work.start_cost_of_set[below | bit] = work.start_cost_of_set[below] + data.start_cost[u];
    }
  }
}

void NextCounters(const UnitData& data, const SearchWork& work, int r, UnitSet units,
                  UnitInts& counters) {
  for (int u = 1; u <= data.unit_count; ++u) {
    int c = work.prev_updown[r][u];
    if (c < 0) {
      counters[u] = InSet(units, u) ? 1 : c - 1;
    } else {
      counters[u] = InSet(units, u) ? c + 1 : -1;
    }
  }
}

namespace {

// Period 0: the initial state alone, at no cost, with the initial up/down
// counters.
void SetInitialConditions(const UnitData& data, CommitmentRun& run) {
  PeriodRecord& initial = run.period[0];
  for (int s = 1; s <= run.state_count; ++s) {
    initial.fcost[s] = HUGE_COST;
    initial.feasible[s] = false;
    initial.reached[s] = false;
    for (int u = 1; u <= data.unit_count; ++u) run.updown[s][u] = 0;
  }
  int s0 = run.init_state;
  initial.fcost[s0] = 0;
  initial.pcost[s0] = 0;
  initial.path[s0] = 0;
  initial.feasible[s0] = true;
  initial.reached[s0] = true;
  for (int u = 1; u <= data.unit_count; ++u) run.updown[s0][u] = data.init_status[u];
}

// The cheapest allowed change into each state of `pres` from the states of
// `prev` in period t: each change tested on whole unit sets, the masks once
// per previous state, the start-up costs from the table, the counters only
// for a change that is kept. True when any state of the period is reached.
bool SearchChanges(const UnitData& data, CommitmentRun& run, const SearchWork& work, int t,
                   const SearchList& prev, const SearchList& pres) {
  const PeriodRecord& previous = run.period[t - 1];
  PeriodRecord& present = run.period[t];
  std::array<TransitionMasks, MAX_STATES + 1> prev_masks{};
  for (int j = 1; j <= prev.count; ++j)
    prev_masks[j] = TransitionMasksOf(data, work, prev.states[j]);
  bool path_found = false;
  for (int k = 1; k <= pres.count; ++k) {
    int s = pres.states[k];
    UnitSet units = run.state_units[s];
    int kept = 0;
    for (int j = 1; j <= prev.count; ++j) {
      const TransitionMasks& masks = prev_masks[j];
      if (!TransitionAllowed(masks, units)) continue;
      int r = prev.states[j];
      Real cand =
          (previous.fcost[r] + work.start_cost_of_set[units & masks.off]) + present.pcost[s];
      // The first allowed change is taken whatever its cost; an equal cost
      // replaces the stored one, so the change examined last wins.
      if (kept == 0 || cand <= present.fcost[s]) {
        present.fcost[s] = cand;
        kept = r;
      }
    }
    if (kept != 0) {
      NextCounters(data, work, kept, units, run.updown[s]);
      present.path[s] = kept;
      present.reached[s] = true;
      path_found = true;
    }
  }
  return path_found;
}

// Period t: its search states, then the changes into them. True when any
// state of the period is reached.
bool StudyPeriod(const UnitData& data, CommitmentRun& run, SearchWork& work, int t) {
  PeriodRecord& previous = run.period[t - 1];
  PeriodRecord& present = run.period[t];
  work.prev_updown = run.updown;
  for (int s = 1; s <= run.state_count; ++s) {
    present.fcost[s] = HUGE_COST;
    present.path[s] = 0;
    present.reached[s] = false;
    for (int u = 1; u <= data.unit_count; ++u) run.updown[s][u] = 0;
  }
  // Period 1 starts from the initial state alone.
  SearchList prev;
  if (t == 1) {
    prev.states[1] = run.init_state;
    prev.count = 1;
  } else {
    prev = SelectSearchStates(run, previous.fcost, previous.reached, run.search_n);
  }
  StateCosts(data, run, t);
  SearchList pres = SelectSearchStates(run, present.pcost, present.feasible, run.search_x);
  return SearchChanges(data, run, work, t, prev, pres);
}

}  // namespace

StudyOutcome CommitmentStudy(const UnitData& data, const RunOptions& options, CommitmentRun& run,
                             SearchWork& work, StudyProgress& progress) {
  if (BuildStates(data, options.order_option, run)) progress.InitialStateAdded();
  progress.StatesBuilt();
  BuildStartCostTable(data, work);
  run.search_n = std::min(options.search_n, run.state_count);
  run.search_x = std::min(options.search_x, run.state_count);
  SetInitialConditions(data, run);
  progress.PeriodSearched(0);
  bool path_found = true;
  for (int t = 1; t <= data.period_count && path_found; ++t) {
    path_found = StudyPeriod(data, run, work, t);
    progress.PeriodSearched(t);
  }
  return path_found ? StudyOutcome::kScheduled : StudyOutcome::kNoSolution;
}

}  // namespace opsched
