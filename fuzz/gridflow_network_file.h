// gridflow's data-file reader run as its dialog runs it, for the gridflow
// targets that read a network file alone.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "common/console.h"
#include "common/keyboard.h"
#include "fuzz/checks.h"
#include "gridflow/gridflow_state.h"
#include "gridflow/network_data.h"

namespace fuzz {

// The session state whose network was read from the file `file_name` of the working folder, typed
// at the reader's prompts with no printer asked for; the reader's reports go
// to `console` and a refused file leaves data_file.io.io_failed set. Fails the input
// when the reader asks more than the file name and the printer.
inline std::unique_ptr<gridflow::GridflowState> ReadNetworkFile(std::string_view file_name,
                                                                common::Console& console) {
  std::istringstream typed(std::string(file_name) + "\nn\n");
  common::Keyboard keyboard(typed);
  auto st = std::make_unique<gridflow::GridflowState>();
  try {
    gridflow::ReadNetworkData(*st, console, keyboard);
  } catch (const common::EndOfInput&) {
    Fail("the reader asked more than the file name and the printer");
  }
  return st;
}

}  // namespace fuzz
