#include "gridflow/session.h"

#include "common/keyboard.h"
#include "gridflow/main_menu.h"
#include "gridflow/network_data.h"

namespace gridflow {

int RunSession(GridflowState& st, common::Console& console, common::Keyboard& keyboard,
               common::Printer& printer) {
  try {
    ReadNetworkData(st, console, keyboard);
    if (!st.data_file.io.io_failed) RunMainMenu(st, console, keyboard, printer);
  } catch (const common::EndOfInput&) {
    // The end of the keyboard's input ends the session as option 7 does.
  }
  return 0;
}

}  // namespace gridflow
