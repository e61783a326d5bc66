#pragma once

#include "gridflow/gridflow_state.h"

namespace common {
class Console;
class Keyboard;
class Printer;
}  // namespace common

namespace gridflow {

// A whole gridflow session on `st` (freshly built, all zero): the data file
// is asked for and read, then the main menu runs until option 7, a refused
// or unreadable file, or the end of the keyboard's input (the keyboard's
// EndOfInput, caught here). Returns the exit status, 0.
int RunSession(GridflowState& st, common::Console& console, common::Keyboard& keyboard,
               common::Printer& printer);

}  // namespace gridflow
