#include "gridflow/program.h"

#include <iostream>
#include <memory>

#include "common/standard_devices.h"
#include "gridflow/network.h"
#include "gridflow/options.h"
#include "gridflow/session.h"

namespace gridflow {

int Main(int argc, char** argv) {
  Options options;
  if (auto status = ParseOptions(argc, argv, options, std::cout, std::cerr)) return *status;
  common::StandardDevices devices("gridflow.prn");
  auto net = std::make_unique<Network>();  // too large for the stack
  return RunSession(*net, devices.console, devices.keyboard, devices.printer);
}

}  // namespace gridflow
