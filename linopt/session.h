#pragma once

#include "linopt/lp_problem.h"

namespace common {
class Console;
class Keyboard;
class Printer;
}  // namespace common

namespace linopt {

// A whole linopt session on `lp` (freshly built, all zero): the three
// questions and the data file, then, for a file that was read, the simplex
// run with its progress lines and the report of its outcome, on the console
// or the printer as answered. Returns the exit status, 0.
int RunSession(LpProblem& lp, common::Console& console, common::Keyboard& keyboard,
               common::Printer& printer);

}  // namespace linopt
