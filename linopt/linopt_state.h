#pragma once

#include "linopt/dual_simplex.h"
#include "linopt/lp_problem.h"
#include "linopt/lp_run.h"
#include "linopt/problem_reader.h"

namespace linopt {

// Everything one session of the program knows: what the command line asked
// for, the answers to its questions, the data file, the problem as read and
// the method's run on it and how that run ended.
struct LinoptState {
  bool duals = false;                        // the shadow prices after the report
  int iteration_limit = LP_ITERATION_LIMIT;  // iterations before the run stops
  bool diag_output = false;                  // the user asked for diagnostic output
  bool to_printer = false;                   // reports go to the printer, else to the console
  LpDataFile data_file;
  LpProblem problem;
  LpRun run;
  LpOutcome outcome = LpOutcome::kInfeasible;  // RunSimplex's result, once it has run
};

}  // namespace linopt
