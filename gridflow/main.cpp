// gridflow: AC load flow of a network of up to 25 buses.
#include <unistd.h>

#include <iostream>
#include <memory>

#include "common/console.h"
#include "common/keyboard.h"
#include "common/printer.h"
#include "gridflow/main_menu.h"
#include "gridflow/network_data.h"

int main() {
  Console console(std::cout, isatty(STDOUT_FILENO) != 0);
  Keyboard keyboard(std::cin);
  Printer printer("gridflow.prn", console);
  auto net = std::make_unique<Network>();
  ReadNetworkData(*net, console, keyboard);
  if (!net->io.io_failed) RunMainMenu(*net, console, keyboard, printer);
  return 0;
}
