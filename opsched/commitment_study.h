#pragma once

#include <iosfwd>

#include "opsched/opsched_state.h"

namespace opsched {

// The whole study: builds the states, searches forward through the periods
// keeping the `search_n` cheapest paths and trying the `search_x` cheapest
// states of each period (both first lowered to `state_count`), honours the
// minimum up and down times and charges start-up costs, writes each period's
// table to `out` and ends with the optimum schedule, or with
// "THERE IS NO SOLUTION" after the first period that no change reaches.
// The caller keeps complete enumeration to at most MAX_ENUMERATED_UNITS.
void CommitmentStudy(OpschedState& st, std::ostream& out);

// The search states of one period: states[1 .. count], in the order they
// are tried.
struct SearchList {
  StateInts states{};
  int count = 0;
};

// At most `limit` of the `eligible` states (those that can carry the load,
// or that a path reaches), lowest `costs` first (equal costs: higher state
// number first). A limit of 0 or less gives an empty list.
SearchList SelectSearchStates(const OpschedState& st, const StateReals& costs,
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
TransitionMasks TransitionMasksOf(const OpschedState& st, int r);

// True when a change with these masks may reach the set `units`: no unit
// held off is started and no unit held on is stopped.
inline bool TransitionAllowed(const TransitionMasks& masks, UnitSet units) {
  return (units & masks.held_off) == 0 && (units & masks.held_on) == masks.held_on;
}

// Fills `start_cost_of_set` for every set of units 1 .. unit_count with the
// start-up costs of its units (R) summed from 0 in ascending unit order,
// term for term: each set's sum is the sum of the set without its highest
// unit plus that unit's cost.
void BuildStartCostTable(OpschedState& st);

// The counters after the change from the counters `prev_updown`[r] to the
// set `units`, into counters[1 .. unit_count]: an on unit that stays on
// counts up, an off unit that stays off counts down, a switched unit starts
// at 1 or -1. Meaningful only for an allowed change.
void NextCounters(const OpschedState& st, int r, UnitSet units, UnitInts& counters);

}  // namespace opsched
