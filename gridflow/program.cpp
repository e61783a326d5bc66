/*
 * Turns the command line into one run of the program: the parser either ends it with a status or
 * fills in the options, whose mode then picks a single tool, and the tool's return value becomes
 * the exit status. When none of the four tool modes is set, the dialog session runs on the
 * standard devices.
 */
#include "gridflow/program.h"

#include <unistd.h>

#include <iostream>
#include <memory>

#include "common/standard_devices.h"
#include "common/tool_output.h"
#include "gridflow/data_check.h"
#include "gridflow/gridflow_state.h"
#include "gridflow/import_tool.h"
#include "gridflow/options.h"
#include "gridflow/session.h"
#include "gridflow/solve_tool.h"

namespace gridflow {

int Main(int argc, char** argv) {
  // Before any file is opened, so that none takes a closed standard descriptor.
  const common::StartedStreams started = common::PrepareProcessStreams();
  Options options;
  // The test is for a status being present, not for its being nonzero, so a status of 0 ends the
  // program here too.
  if (auto status = ParseOptions(argc, argv, options, std::cout, std::cerr)) return *status;
  if (options.mode == Mode::kCheck) {
    return common::RunOnToolOutput(
        started, [&](std::ostream& out) { return RunCheck(options.files, out); }, std::cerr);
  }
  if (options.mode == Mode::kImport) {
    return RunImport(options.import_case, options.output_file, common::ToolOutput(started),
                     std::cerr);
  }
  if (options.mode == Mode::kContingencies) {
    return RunContingencies(options.contingencies, std::cout, std::cerr,
                            ::isatty(STDERR_FILENO) == 1);
  }
  if (options.mode == Mode::kSolve) {
    return RunSolve(options.solve, common::ToolOutput(started), std::cerr,
                    ::isatty(STDERR_FILENO) == 1);
  }
  common::StandardDevices devices("gridflow.prn");
  auto st = std::make_unique<GridflowState>();  // too large for the stack
  return RunSession(*st, devices.console, devices.keyboard, devices.printer);
}

}  // namespace gridflow
