// opsched: unit commitment by forward dynamic programming.
#include <unistd.h>

#include <iostream>
#include <memory>

#include "common/console.h"
#include "common/keyboard.h"
#include "common/printer.h"
#include "opsched/opsched_state.h"
#include "opsched/run_dialog.h"

int main() {
  Console console(std::cout, isatty(1));
  Keyboard keyboard(std::cin);
  Printer printer("opsched.prn", console);
  auto state = std::make_unique<OpschedState>();
  RunOpsched(*state, console, keyboard, printer);
  return 0;
}
