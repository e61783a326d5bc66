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

// Fills list[1 .. count] with at most `limit` states, lowest `costs` first
// (equal costs: higher state number first), never one at HUGE_COST. A limit
// of 0 or less gives an empty list.
void SelectSearchStates(OpschedState& st, StateInts& list, const StateReals& costs, int& count,
                        int limit);

// Tests the change from state r (previous period, counters `prev_updown`[r])
// to state s: sets `trial_ok` (every unit switched off has been on at least
// `min_up` hours, every unit switched on off at least `min_down` hours),
// `trial_start_cost` (R, the start-ups' costs) and `trial_updown`.
void CheckTransition(OpschedState& st, int r, int s);

}  // namespace opsched
