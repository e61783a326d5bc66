#pragma once

#include "opsched/commitment_run.h"
#include "opsched/unit_data.h"

namespace opsched {

// The order option that builds the states from the priority order; every
// other value enumerates all unit combinations.
inline constexpr int PRIORITY_ORDER_OPTION = 1;

// Complete enumeration of more units than this would pass MAX_STATES.
inline constexpr int MAX_ENUMERATED_UNITS = 8;

// Builds run.state_units and run.state_count for `order_option` (priority
// order by average full-load cost, kept in run.avg_cost, or every non-empty
// unit combination counted down) and finds the initial state, run.init_state;
// one not among them is added as the last state, and the result is then
// true. The caller keeps complete enumeration to at most
// MAX_ENUMERATED_UNITS units.
bool BuildStates(const UnitData& data, int order_option, CommitmentRun& run);

// The set of units 1 .. unit_count whose initial status is greater than 0.
UnitSet InitialUnitSet(UnitInts init_status, int unit_count);

}  // namespace opsched
