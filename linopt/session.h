#pragma once

#include "linopt/linopt_state.h"

namespace common {
class Console;
class Keyboard;
class Printer;
}  // namespace common

namespace linopt {

// A whole linopt session on `st` (freshly built, all zero but for what the
// command line asked: st.duals and st.iteration_limit): the three questions
// and the data file, then, for a file that was read, the simplex run with
// its progress lines and the report of its outcome, with the shadow prices
// when asked for, on the console or the printer as answered. The end of the
// keyboard's input during the questions (the keyboard's EndOfInput, caught
// here) ends the session. Returns the exit status, 0.
int RunSession(LinoptState& st, common::Console& console, common::Keyboard& keyboard,
               common::Printer& printer);

}  // namespace linopt
