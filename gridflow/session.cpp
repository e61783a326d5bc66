#include "gridflow/session.h"

#include "common/keyboard.h"
#include "gridflow/main_menu.h"
#include "gridflow/network_data.h"

namespace gridflow {

int RunSession(Network& net, common::Console& console, common::Keyboard& keyboard,
               common::Printer& printer) {
  try {
    ReadNetworkData(net, console, keyboard);
    if (!net.io.io_failed) RunMainMenu(net, console, keyboard, printer);
  } catch (const common::EndOfInput&) {
    // The end of the keyboard's input ends the session as option 7 does.
  }
  return 0;
}

}  // namespace gridflow
