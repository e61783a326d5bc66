#pragma once

#include "opsched/commitment_run.h"
#include "opsched/run_options.h"
#include "opsched/study_progress.h"
#include "opsched/unit_data.h"

namespace opsched {

// How a study ended.
enum class StudyOutcome {
  kScheduled,   // every period was reached: the schedule is in `run`
  kNoSolution,  // a period that no allowed change reaches ended the search
};

// The whole study on `data`: builds the states for options.order_option,
// searches forward through the periods keeping the options.search_n
// cheapest paths and trying the options.search_x cheapest states of each
// period (both first lowered to the number of states, run.search_n and
// run.search_x; the options stay as typed), honours the minimum
// up and down times and charges start-up costs. Writes `run` (the states,
// each period's record and counters) and `work`, and tells `progress` of
// the states and of each period as it is searched; it stops after the
// first period that no change reaches. The caller keeps complete
// enumeration to at most MAX_ENUMERATED_UNITS.
StudyOutcome CommitmentStudy(const UnitData& data, const RunOptions& options, CommitmentRun& run,
                             SearchWork& work, StudyProgress& progress);

// The search states of one period: states[1 .. count], in the order they
// are tried.
struct SearchList {
  StateInts states{};
  int count = 0;
};

// At most `limit` of the `eligible` states (those that can carry the load,
// or that a path reaches), lowest `costs` first (equal costs: higher state
// number first), of run.state_count. A limit of 0 or less gives an empty
// list.
SearchList SelectSearchStates(const CommitmentRun& run, const StateReals& costs,
                              const StateFlags& eligible, int limit);

// Whether a unit on (or off) for `periods` periods of `period_hours` hours
// has served a minimum up (or down) time of `minimum` hours: the one test
// the search makes, which the data-file check follows.
inline bool MinimumTimeServed(Real periods, Real period_hours, Real minimum) {
  return periods * period_hours >= minimum;
}

// What the counters of one previous state allow, worked out once so that a
// change to any present state is tested on whole sets: `off` the units off
// now, `held_off` those of them off for less than their minimum down time,
// `held_on` the units on now and on for less than their minimum up time.
struct TransitionMasks {
  UnitSet off = 0;
  UnitSet held_off = 0;
  UnitSet held_on = 0;
};

// The masks of the counters `prev_updown`[r] (see TransitionMasks): a
// change from state r may switch a unit off once it has been on at least
// `min_up` hours, and on once it has been off at least `min_down` hours.
TransitionMasks TransitionMasksOf(const UnitData& data, const SearchWork& work, int r);

// True when a change with these masks may reach the set `units`: no unit
// held off is started and no unit held on is stopped.
inline bool TransitionAllowed(const TransitionMasks& masks, UnitSet units) {
  return (units & masks.held_off) == 0 && (units & masks.held_on) == masks.held_on;
}

// Fills work.start_cost_of_set for every set of units 1 .. unit_count with the
// start-up costs of its units (R) summed from 0 in ascending unit order,
// term for term: each set's sum is the sum of the set without its highest
// unit plus that unit's cost.
void BuildStartCostTable(const UnitData& data, SearchWork& work);

// The counters after the change from the counters work.prev_updown[r] to the
// set `units`, into counters[1 .. unit_count]: an on unit that stays on
// counts up, an off unit that stays off counts down, a switched unit starts
// at 1 or -1. Meaningful only for an allowed change.
void NextCounters(const UnitData& data, const SearchWork& work, int r, UnitSet units,
                  UnitInts& counters);

}  // namespace opsched
