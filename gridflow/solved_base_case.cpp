/*
 * Takes a solve request from a file path to a solved network, with everything it produces gathered
 * in one SolvedBaseCase. ReadAndSolveCase reads, builds and solves in that order, since the solver
 * works on the network the build put into `solved`, and it stamps the clock after each phase. A
 * case that cannot be solved ends it early with a finding, while a solve that does not converge is
 * left in the result for NonConvergence to put into words. SolveOptionsOf supplies the options, to
 * which ReadAndSolveCase adds a progress callback of its own.
 */
#include "gridflow/solved_base_case.h"

#include <cstdio>
#include <string>
#include <vector>

#include "cases/power_case.h"
#include "common/diagnostics.h"
#include "gridflow/solve_case_input.h"

namespace gridflow {

const char* MethodName(powerflow::Method method) {
  switch (method) {
    case powerflow::Method::kFastDecoupled:
      return "fast-decoupled";
    case powerflow::Method::kDc:
      return "DC";
    // Leaves the switch for the shared return, which also gives a result for a value that matches
    // no enumerator.
    case powerflow::Method::kNewtonRaphson:
      break;
  }
  return "Newton-Raphson";
}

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
  {
    // The case as read is needed only to build the network.
    cases::PowerCase power_case;
    const bool read = ReadSolveCase(path, power_case, findings);
    // Cleared before the findings are written and before the early return, so the reading text is
    // gone whether or not the case was accepted.
    line.Clear();
    // Written even when the read succeeded, so warnings on an accepted case are shown too.
    for (const common::Finding& finding : findings) common::WriteFinding(err, path, finding);
    if (!read) return false;
    solved.read_at = std::chrono::steady_clock::now();
    powerflow::ModelError error;
    if (!powerflow::BuildNetwork(power_case, solved.net, error)) {
      common::WriteFinding(err, path, {error.line, common::Severity::kError, error.message});
      return false;
    }
    solved.format = power_case.format;
  }
  solved.built_at = std::chrono::steady_clock::now();
  if (line.On()) {
    // The callback refers to `line` and is set only on this function's own copy of the options, so
    // the caller's options never carry it.
    options.progress = [&](const powerflow::Progress& p) {
      char text[160];
      // snprintf cuts the text at 159 characters, so a long method name shortens the line instead
      // of overrunning the buffer.
      std::snprintf(text, sizeof text, "gridflow: %s iteration %d, largest mismatch %.3g pu",
                    p.method, p.iteration, p.max_mismatch);
      line.Show(text);
    };
  }
  solved.result = powerflow::SolvePowerFlow(solved.net, options);
  line.Clear();
  solved.solved_at = std::chrono::steady_clock::now();
  for (const powerflow::UnreferencedIsland& island : solved.result.unreferenced) {
    common::WriteFinding(
        err, path,
        {0, common::Severity::kWarning,
         "island of " + common::Counted(island.bus_count, "bus", "buses") + " from bus " +
             std::to_string(island.lowest_bus) + " has no reference bus: left out"});
  }
  // Tested after the island warnings, so the user sees which islands were left out before the
  // error that ends the run.
  if (solved.result.nothing_to_solve) {
    common::WriteFinding(err, path,
                         {0, common::Severity::kError,
                          "nothing to solve: no island has a reference bus with a generator in "
                          "service"});
    return false;
  }
  return true;
}

std::string NonConvergence(const powerflow::Network& net,
                           const powerflow::PowerFlowResult& result) {
  const powerflow::MethodOutcome& o = result.outcome;
  char mismatch[64];
  std::snprintf(mismatch, sizeof mismatch, "%.3g", o.max_mismatch);
  // worst_bus is an index, so 0 is a real bus and a negative value means none is named. The
  // message gives the bus number instead: index 0 with bus_number[0] = 101 gives " at bus 101".
  const std::string at =
      o.worst_bus >= 0
          ? " at bus " + std::to_string(net.bus_number[static_cast<std::size_t>(o.worst_bus)])
          : "";
  // Takes precedence over the stop reason, whatever the method outcome holds.
  if (!result.limits_settled) {
    return "the reactive limits did not settle in " + std::to_string(powerflow::MAX_LIMIT_ROUNDS) +
           " rounds";
  }
  switch (o.stop) {
    case powerflow::MethodStop::kSingular:
      // Names the iteration after the count: with o.iterations at 3 the text says 4, where the
      // not-finite case below would say 3.
      return "did not converge: the linear system is singular at iteration " +
             std::to_string(o.iterations + 1);
    case powerflow::MethodStop::kNotFinite:
      return "did not converge: the solution diverged (a value is no longer finite) at iteration " +
             std::to_string(o.iterations) + at;
    default:
      break;
  }
  return "did not converge in " + std::to_string(o.iterations) + " iterations, largest mismatch " +
         mismatch + " pu" + at;
}

}  // namespace gridflow
