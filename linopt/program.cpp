#include "linopt/program.h"

#include <iostream>
#include <memory>

#include "common/standard_devices.h"
#include "linopt/linopt_state.h"
#include "linopt/options.h"
#include "linopt/session.h"

namespace linopt {

int Main(int argc, char** argv) {
  Options options;
  if (auto status = ParseOptions(argc, argv, options, std::cout, std::cerr)) return *status;
  common::StandardDevices devices("linopt.prn");
  auto st = std::make_unique<LinoptState>();  // too large for the stack
  return RunSession(*st, devices.console, devices.keyboard, devices.printer);
}

}  // namespace linopt
