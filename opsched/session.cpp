#include "opsched/session.h"

#include "opsched/run_dialog.h"

namespace opsched {

int RunSession(OpschedState& st, common::Console& console, common::Keyboard& keyboard,
               common::Printer& printer) {
  RunOpsched(st, console, keyboard, printer);
  return 0;
}

}  // namespace opsched
