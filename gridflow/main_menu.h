#pragma once

#include "common/console.h"
#include "common/keyboard.h"
#include "common/printer.h"
#include "gridflow/network.h"

namespace gridflow {

// The main menu loop: shows the options, reads one, acts on it, until
// option 7. Reports go to the printer when `to_printer` is set; everything
// else goes to the console.
void RunMainMenu(Network& net, common::Console& console, common::Keyboard& keyboard,
                 common::Printer& printer);

}  // namespace gridflow
