#pragma once

#include "linopt/lp_problem.h"
#include "linopt/lp_run.h"
#include "linopt/problem_reader.h"

namespace linopt {

// Everything one session of the program knows: the answers to its
// questions, the data file, the problem as read and the method's run on it.
struct LinoptState {
  bool diag_output = false;  // the user asked for diagnostic output
  bool to_printer = false;   // reports go to the printer, else to the console
  LpDataFile data_file;
  LpProblem problem;
  LpRun run;
};

}  // namespace linopt
