#include "opsched/session.h"

#include "common/keyboard.h"
#include "opsched/run_dialog.h"

namespace opsched {

int RunSession(OpschedState& st, common::Console& console, common::Keyboard& keyboard,
               common::Printer& printer) {
  try {
    RunOpsched(st, console, keyboard, printer);
  } catch (const common::EndOfInput&) {
    // The end of the keyboard's input ends the session as a no to the
    // question whether to run again does.
  }
  return 0;
}

}  // namespace opsched
