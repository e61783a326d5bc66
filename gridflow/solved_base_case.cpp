#include "gridflow/solved_base_case.h"

#include <cstdio>
#include <string>
#include <vector>

#include "common/diagnostics.h"
#include "gridflow/solve_case_input.h"

namespace gridflow {

powerflow::SolveOptions SolveOptionsOf(const SolveRequest& request) {
  powerflow::SolveOptions options;
  options.method = request.method;
  options.flat_start = request.flat_start;
  options.tolerance = request.tolerance;
  options.max_iterations = request.max_iterations;
  options.q_limits = request.q_limits;
  return options;
}

bool ReadAndSolveCase(const SolveRequest& request, powerflow::SolveOptions options,
                      SolvedBaseCase& solved, std::ostream& err, ProgressLine& line) {
  const std::string& path = request.case_path;
  line.Show("gridflow: reading " + path);
  std::vector<common::Finding> findings;
  const bool read = ReadSolveCase(path, solved.power_case, findings);
  line.Clear();
  for (const common::Finding& finding : findings) common::WriteFinding(err, path, finding);
  if (!read) return false;

  powerflow::ModelError error;
  if (!powerflow::BuildNetwork(solved.power_case, solved.net, error)) {
    common::WriteFinding(err, path, {error.line, common::Severity::kError, error.message});
    return false;
  }
  if (line.On()) {
    options.progress = [&](const powerflow::Progress& p) {
      char text[160];
      std::snprintf(text, sizeof text, "gridflow: %s iteration %d, largest mismatch %.3g pu",
                    p.method, p.iteration, p.max_mismatch);
      line.Show(text);
    };
  }
  solved.result = powerflow::SolvePowerFlow(solved.net, options);
  line.Clear();
  for (const powerflow::UnreferencedIsland& island : solved.result.unreferenced) {
    common::WriteFinding(
        err, path,
        {0, common::Severity::kWarning,
         "island of " + common::Counted(island.bus_count, "bus", "buses") + " from bus " +
             std::to_string(island.lowest_bus) + " has no reference bus: left out"});
  }
  if (solved.result.nothing_to_solve) {
    common::WriteFinding(err, path,
                         {0, common::Severity::kError,
                          "nothing to solve: no island has a reference bus with a generator in "
                          "service"});
    return false;
  }
  return true;
}

}  // namespace gridflow
