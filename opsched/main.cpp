// opsched: unit commitment by forward dynamic programming.
#include <unistd.h>

#include <iostream>
#include <memory>

#include "common/command_line.h"
#include "common/console.h"
#include "common/keyboard.h"
#include "common/printer.h"
#include "opsched/opsched_state.h"
#include "opsched/run_dialog.h"

int main(int argc, char** argv) {
  if (auto status = common::HandleCommandLine(
          {"opsched", "Unit commitment over up to 8 load periods by forward dynamic programming."},
          argc, argv, std::cout, std::cerr)) {
    return *status;
  }
  common::PrepareStandardStreams();
  common::Console console(std::cout, isatty(1));
  common::Keyboard keyboard(std::cin);
  common::Printer printer("opsched.prn", console);
  auto state = std::make_unique<opsched::OpschedState>();
  opsched::RunOpsched(*state, console, keyboard, printer);
  return 0;
}
