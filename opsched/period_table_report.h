#pragma once

#include <iosfwd>

#include "opsched/commitment_run.h"
#include "opsched/unit_data.h"

namespace opsched {

// Writes the table of period p to `out` (p = 0: the initial conditions):
// every feasible state reached, with its up/down counters, production cost,
// path and accumulated cost.
void PrintPeriodTable(const UnitData& data, const CommitmentRun& run, int p, std::ostream& out);

}  // namespace opsched
