/*
 * Turns the command line into one run: a check, an import or an export returns its own exit
 * status, and otherwise an interactive session runs. The session's devices and state are built
 * only after those modes have returned.
 */
#include "linopt/program.h"

#include <iostream>
#include <memory>

#include "common/console.h"
#include "common/standard_devices.h"
#include "linopt/check_mode.h"
#include "linopt/export_tool.h"
#include "linopt/import_tool.h"
#include "linopt/linopt_state.h"
#include "linopt/options.h"
#include "linopt/session.h"

namespace linopt {

int Main(int argc, char** argv) {
  // Before any file is opened, so that none takes a closed standard descriptor.
  common::PrepareStandardStreams();
  Options options;
  // A status here ends the run at once; without one, options holds what was asked.
  if (auto status = ParseOptions(argc, argv, options, std::cout, std::cerr)) return *status;
  if (options.mode == Mode::kCheck) return RunCheck(options.files, std::cout);
  if (options.mode == Mode::kImport) {
    return RunImport(options.input_file, options.output_file, std::cout, std::cerr);
  }
  if (options.mode == Mode::kExportMps) {
    return RunExportMps(options.input_file, options.output_file, std::cout, std::cerr);
  }
  common::StandardDevices devices("linopt.prn");
  auto st = std::make_unique<LinoptState>();  // too large for the stack
  // Must precede RunSession, which reads the iteration limit from st.
  ApplyRunOptions(options, *st);
  return RunSession(*st, devices.console, devices.keyboard, devices.printer);
}

}  // namespace linopt
