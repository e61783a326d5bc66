#pragma once

#include <ostream>

#include "cases/power_case.h"
#include "gridflow/progress_line.h"
#include "gridflow/solve_tool.h"
#include "powerflow/network_model.h"
#include "powerflow/power_flow.h"

namespace gridflow {

// A case read, built and solved as --solve and --contingencies take it.
struct SolvedBaseCase {
  cases::PowerCase power_case;
  powerflow::Network net;
  powerflow::PowerFlowResult result;
};

// The solve options of `request`, progress not set.
powerflow::SolveOptions SolveOptionsOf(const SolveRequest& request);

// Reads the case of `request` (ReadSolveCase), builds its network and
// solves it by `options` into `solved`, with `line` showing the progress.
// Findings go to `err` as "CASE:LINE: error: ...": the case's own, an
// island without a reference bus as a warning. False when the case is
// refused or nothing in it can be solved; a solve that does not converge
// is true, and solved.result says so.
bool ReadAndSolveCase(const SolveRequest& request, powerflow::SolveOptions options,
                      SolvedBaseCase& solved, std::ostream& err, ProgressLine& line);

}  // namespace gridflow
