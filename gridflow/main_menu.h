#pragma once

#include "common/console.h"
#include "common/keyboard.h"
#include "common/printer.h"
#include "gridflow/gridflow_state.h"

namespace gridflow {

// The main menu loop: shows the options, reads one, acts on it, until
// option 7. Reports go to the printer when st.to_printer is set; everything
// else, the solution runs' progress included, goes to the console.
void RunMainMenu(GridflowState& st, common::Console& console, common::Keyboard& keyboard,
                 common::Printer& printer);

}  // namespace gridflow
