#pragma once

#include <iosfwd>

#include "opsched/opsched_state.h"

namespace opsched {

// Writes the unit status table (which units are on in each state) to `out`.
void PrintStatusTable(const OpschedState& st, std::ostream& out);

// "ON  " when `unit` is in `set`, else "OFF ".
const char* UnitStatusText(UnitSet set, int unit);

// Writes `count` copies of `c` to `out` (nothing when count is 0 or less),
// for the tables' rules and the blanks that widen with the unit count.
void WriteRepeated(std::ostream& out, char c, int count);

}  // namespace opsched
