#include "common/standard_devices.h"

#include <unistd.h>

#include <iostream>

namespace common {

namespace {

// Runs before the members are built, so that none of them touches a stream
// that is still to be set up.
bool PreparedConsoleIsTerminal() {
  PrepareStandardStreams();
  return isatty(STDOUT_FILENO) != 0;
}

}  // namespace

StandardDevices::StandardDevices(const std::string& spool_file_name)
    : console(std::cout, PreparedConsoleIsTerminal()),
      keyboard(std::cin),
      printer(spool_file_name, console) {}

}  // namespace common
