/*
 * Picks one of four runs from the command line: a check of problem files, an import or an export,
 * each returning before the devices and solver state are made, or the session that solves a
 * problem with them.
 */
#include "linopt/program.h"

#include <iostream>
#include <memory>

#include "common/standard_devices.h"
#include "common/tool_output.h"
#include "linopt/check_mode.h"
#include "linopt/export_tool.h"
#include "linopt/import_tool.h"
#include "linopt/linopt_state.h"
#include "linopt/options.h"
#include "linopt/session.h"

namespace linopt {

int Main(int argc, char** argv) {
  // Before any file is opened, so that none takes a closed standard descriptor.
  const common::StartedStreams started = common::PrepareProcessStreams();
  Options options;
  // Tests whether a status is present, not its value, so a status of 0 also ends the run here.
  if (auto status = ParseOptions(argc, argv, options, std::cout, std::cerr)) return *status;
  if (options.mode == Mode::kCheck) {
    return common::RunOnToolOutput(
        started, [&](std::ostream& out) { return RunCheck(options.files, out); }, std::cerr);
  }
  if (options.mode == Mode::kImport) {
    return RunImport(options.input_file, options.output_file, common::ToolOutput(started),
                     std::cerr);
  }
  if (options.mode == Mode::kExportMps) {
    return RunExportMps(options.input_file, options.output_file, common::ToolOutput(started),
                        std::cerr);
  }
  common::StandardDevices devices("linopt.prn");
  auto st = std::make_unique<LinoptState>();  // too large for the stack
  // RunSession is given no options, so they must be in the state first.
  ApplyRunOptions(options, *st);
  return RunSession(*st, devices.console, devices.keyboard, devices.printer);
}

}  // namespace linopt
