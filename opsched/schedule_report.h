#pragma once

#include <iosfwd>

#include "opsched/commitment_run.h"
#include "opsched/unit_data.h"

namespace opsched {

// Writes the optimum commitment schedule to `out`: the final state of least
// accumulated cost among those reached (equal costs: the highest state
// number), its total cost, and the states of the path back from the last
// period to the first. Called only when every period was reached.
void PrintSchedule(const UnitData& data, const CommitmentRun& run, std::ostream& out);

}  // namespace opsched
