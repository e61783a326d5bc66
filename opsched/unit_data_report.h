#pragma once

#include <iosfwd>

#include "opsched/opsched_state.h"

namespace opsched {

// Writes the data report that opens a study to `out`: file name, titles,
// unit data table, period loads, and the run options (search-state numbers
// as typed). Writes are not tested.
void PrintUnitData(const OpschedState& st, std::ostream& out);

}  // namespace opsched
