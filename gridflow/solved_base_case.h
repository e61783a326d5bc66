#pragma once

#include <chrono>
#include <ostream>
#include <string>

#include "gridflow/progress_line.h"
#include "gridflow/solve_tool.h"
#include "powerflow/network_model.h"
#include "powerflow/power_flow.h"

namespace gridflow {

// A case read, built and solved as --solve and --contingencies take it.
struct SolvedBaseCase {
  std::string format;  // "MATPOWER case", "IEEE Common Data Format", ...
  powerflow::Network net;
  powerflow::PowerFlowResult result;
  // When each phase ended, for --timings.
  std::chrono::steady_clock::time_point read_at, built_at, solved_at;
};

// The name the outputs give `method`: "Newton-Raphson", "fast-decoupled", "DC".
const char* MethodName(powerflow::Method method);

// The solve options of `request`, progress not set.
powerflow::SolveOptions SolveOptionsOf(const SolveRequest& request);

// Reads the case of `request` (ReadSolveCase), builds its network and
// solves it by `options` into `solved`, with `line` showing the progress.
// Findings go to `err` as "CASE:LINE: error: ...": the case's own, an
// island without a reference bus as a warning. False when the case is
// refused or nothing in it can be solved; a solve that does not converge
// is true, and solved.result says so (powerflow::Converged, NonConvergence).
bool ReadAndSolveCase(const SolveRequest& request, powerflow::SolveOptions options,
                      SolvedBaseCase& solved, std::ostream& err, ProgressLine& line);

// Why `result` of `net` did not converge, for an error line: "did not
// converge in N iterations, largest mismatch X pu at bus B", or the
// singular system, the values no longer finite, the limits not settled.
std::string NonConvergence(const powerflow::Network& net, const powerflow::PowerFlowResult& result);

}  // namespace gridflow
