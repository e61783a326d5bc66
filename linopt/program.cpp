#include "linopt/program.h"

#include <iostream>
#include <memory>

#include "common/standard_devices.h"
#include "linopt/lp_problem.h"
#include "linopt/options.h"
#include "linopt/session.h"

namespace linopt {

int Main(int argc, char** argv) {
  Options options;
  if (auto status = ParseOptions(argc, argv, options, std::cout, std::cerr)) return *status;
  common::StandardDevices devices("linopt.prn");
  auto lp = std::make_unique<LpProblem>();  // too large for the stack
  return RunSession(*lp, devices.console, devices.keyboard, devices.printer);
}

}  // namespace linopt
