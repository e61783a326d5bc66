/*
 * Ties the devices to the standard streams; the console is constructed first because the printer's
 * constructor takes it.
 */
#include "common/standard_devices.h"

#include <unistd.h>

#include <iostream>

namespace common {

StandardDevices::StandardDevices(const std::string& spool_file_name)
    : console(std::cout, isatty(STDOUT_FILENO) != 0),
      keyboard(std::cin),
      printer(spool_file_name, console) {}

}  // namespace common
