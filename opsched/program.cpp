#include "opsched/program.h"

#include <iostream>
#include <memory>

#include "common/standard_devices.h"
#include "common/tool_output.h"
#include "opsched/check_mode.h"
#include "opsched/opsched_state.h"
#include "opsched/options.h"
#include "opsched/session.h"

namespace opsched {

int Main(int argc, char** argv) {
  // Before any file is opened, so that none takes a closed standard descriptor.
  const common::StartedStreams started = common::PrepareProcessStreams();
  Options options;
  if (auto status = ParseOptions(argc, argv, options, std::cout, std::cerr)) return *status;
  if (options.mode == Mode::kCheck) {
    return common::RunOnToolOutput(
        started, [&](std::ostream& out) { return RunCheck(options.files, out); }, std::cerr);
  }
  common::StandardDevices devices("opsched.prn");
  auto st = std::make_unique<OpschedState>();  // too large for the stack
  return RunSession(*st, devices.console, devices.keyboard, devices.printer);
}

}  // namespace opsched
