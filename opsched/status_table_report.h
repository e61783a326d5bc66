#pragma once

#include <iosfwd>

#include "opsched/commitment_run.h"
#include "opsched/unit_data.h"

namespace opsched {

// Writes the unit status table (which units are on in each state of `run`)
// to `out`.
void PrintStatusTable(const UnitData& data, const CommitmentRun& run, std::ostream& out);

// "ON  " when `unit` is in `set`, else "OFF ".
const char* UnitStatusText(UnitSet set, int unit);

}  // namespace opsched
