#pragma once

#include "opsched/commitment_run.h"
#include "opsched/run_options.h"
#include "opsched/unit_data.h"
#include "opsched/unit_data_reader.h"

namespace opsched {

// Everything one session of the program knows: the answers of the present
// run, its data file and status, the unit and load data as read, and the
// study's run and work arrays. Zero when the program starts; too large for
// the stack.
struct OpschedState {
  RunOptions options;
  UnitDataFile data_file;
  UnitData data;
  CommitmentRun run;
  SearchWork work;
};

}  // namespace opsched
