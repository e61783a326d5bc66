#pragma once

#include <iosfwd>

#include "opsched/opsched_state.h"

namespace opsched {

// The order option that builds the states from the priority order; every
// other value enumerates all unit combinations.
inline constexpr int PRIORITY_ORDER_OPTION = 1;

// Complete enumeration of more units than this would pass MAX_STATES.
inline constexpr int MAX_ENUMERATED_UNITS = 8;

// Builds `state_units` and `state_count` for `order_option` (priority order
// by average full-load cost, or every non-empty unit combination counted
// down), finds the initial state or adds it with a notice on `out`, and
// writes the unit status table to `out`. The caller keeps complete
// enumeration to at most MAX_ENUMERATED_UNITS units.
void BuildStates(OpschedState& st, std::ostream& out);

// The set of units 1 .. unit_count whose initial status is greater than 0.
UnitSet InitialUnitSet(UnitInts init_status, int unit_count);

}  // namespace opsched
