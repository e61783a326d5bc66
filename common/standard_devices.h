#pragma once

#include <string>

#include "common/console.h"
#include "common/keyboard.h"
#include "common/printer.h"

namespace common {

// A program's console, keyboard and printer on the process's standard
// streams, once PrepareStandardStreams has set them up: the console on
// standard output (with cursor control when that is a terminal), the
// keyboard on standard input, the printer's spool `spool_file_name` in the
// current folder.
struct StandardDevices {
  explicit StandardDevices(const std::string& spool_file_name);

  Console console;
  Keyboard keyboard;
  Printer printer;
};

}  // namespace common
