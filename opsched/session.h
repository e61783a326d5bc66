#pragma once

#include "opsched/opsched_state.h"

namespace common {
class Console;
class Keyboard;
class Printer;
}  // namespace common

namespace opsched {

// A whole opsched session on `st` (freshly built, all zero): the printer
// question, then runs until the question whether to run again is answered
// no, or the keyboard's input ends (the keyboard's EndOfInput, caught here).
// Returns the exit status, 0.
int RunSession(OpschedState& st, common::Console& console, common::Keyboard& keyboard,
               common::Printer& printer);

}  // namespace opsched
