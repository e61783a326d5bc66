// gridflow: AC load flow of a network of up to 25 buses.
#include <unistd.h>

#include <iostream>
#include <memory>

#include "common/command_line.h"
#include "common/console.h"
#include "common/keyboard.h"
#include "common/printer.h"
#include "gridflow/main_menu.h"
#include "gridflow/network_data.h"

int main(int argc, char** argv) {
  if (auto status = common::HandleCommandLine(
          {"gridflow", "AC load flow of up to 25 buses by Gauss-Seidel or Newton-Raphson."}, argc,
          argv, std::cout, std::cerr)) {
    return *status;
  }
  common::PrepareStandardStreams();
  common::Console console(std::cout, isatty(STDOUT_FILENO) != 0);
  common::Keyboard keyboard(std::cin);
  common::Printer printer("gridflow.prn", console);
  auto net = std::make_unique<gridflow::Network>();
  gridflow::ReadNetworkData(*net, console, keyboard);
  if (!net->io.io_failed) gridflow::RunMainMenu(*net, console, keyboard, printer);
  return 0;
}
