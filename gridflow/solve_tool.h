#pragma once

#include <ostream>
#include <string>

#include "powerflow/power_flow.h"

namespace gridflow {

// What gridflow --solve is asked to do.
struct SolveRequest {
  std::string case_path;
  powerflow::Method method = powerflow::Method::kNewtonRaphson;
  bool flat_start = false;
  powerflow::Real tolerance = powerflow::DEFAULT_TOLERANCE;  // pu
  int max_iterations = 0;                                    // 0: the method's own limit
  bool q_limits = false;
  bool full_report = false;
  std::string results_path;  // --results FILE.json; empty: none
  std::string csv_dir;       // --csv DIR; empty: none
  bool timings = false;      // the time of each phase on `err`
};

// gridflow --solve CASE: reads the case (ReadSolveCase), builds its network,
// solves it (powerflow::SolvePowerFlow) and writes the summary, and with
// full_report the tables, to `out`; the --results document and the --csv
// tables to their files, each replaced whole. Findings go to `err`
// ("CASE:LINE: error: ...", an island left out as a warning); with
// `progress` a progress line on `err` while the case is read and solved,
// rewritten in place and cleared at the end (for a terminal). Status 0 when
// every island with a reference bus converged; 1 when the case is refused,
// does not converge ("did not converge in N iterations, largest mismatch X
// pu at bus B"; the files are still written) or an output cannot be
// written.
int RunSolve(const SolveRequest& request, std::ostream& out, std::ostream& err, bool progress);

}  // namespace gridflow
