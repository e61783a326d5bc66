#pragma once

#include <ostream>
#include <string>

#include "gridflow/solve_tool.h"
#include "powerflow/outage_screening.h"

namespace gridflow {

// What gridflow --contingencies is asked to do.
struct ContingencyRequest {
  SolveRequest solve;        // the case and the options of the base case's solve
  int threads = 0;           // 0: one a core
  powerflow::Shard shard;    // --shard K/N
  std::string results_path;  // --results FILE.csv; empty: none
};

// gridflow --contingencies CASE: reads the case and solves its base case as
// --solve does, then the outage of every branch in service that the shard
// takes (powerflow::ScreenOutages) on `request.threads` threads, and writes
// the summary to `out` and the CSV of every outage to results_path,
// replaced whole. Findings go to `err`; with `progress` a progress line on
// `err` (outages done of all, the rate, the time left), rewritten in place.
// Status 0 when the base case converged and every outage was screened,
// whatever each came to; 1 when the case is refused, its base case does not
// converge, or an output cannot be written.
int RunContingencies(const ContingencyRequest& request, std::ostream& out, std::ostream& err,
                     bool progress);

}  // namespace gridflow
