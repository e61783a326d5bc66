#pragma once

#include <iosfwd>

#include "opsched/opsched_state.h"

namespace opsched {

// Writes the unit status table (which units are on in each state) to `out`.
void PrintStatusTable(const OpschedState& st, std::ostream& out);

// "ON  " when `unit` is in `set`, else "OFF ".
const char* UnitStatusText(UnitSet set, int unit);

}  // namespace opsched
