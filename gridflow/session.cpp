#include "gridflow/session.h"

#include "gridflow/main_menu.h"
#include "gridflow/network_data.h"

namespace gridflow {

int RunSession(Network& net, common::Console& console, common::Keyboard& keyboard,
               common::Printer& printer) {
  ReadNetworkData(net, console, keyboard);
  if (!net.io.io_failed) RunMainMenu(net, console, keyboard, printer);
  return 0;
}

}  // namespace gridflow
