#include "gridflow/solve_tool.h"

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "common/converted_file.h"
#include "common/diagnostics.h"
#include "common/tool_output.h"
#include "gridflow/solve_case_input.h"
#include "gridflow/solve_csv.h"
#include "gridflow/solve_json.h"
#include "gridflow/solve_solution.h"
#include "gridflow/solve_summary.h"
#include "powerflow/network_model.h"
#include "powerflow/solution_totals.h"

namespace gridflow {

namespace {

using Clock = std::chrono::steady_clock;

const char* MethodName(powerflow::Method method) {
  switch (method) {
    case powerflow::Method::kFastDecoupled:
      return "fast-decoupled";
    case powerflow::Method::kDc:
      return "DC";
    case powerflow::Method::kNewtonRaphson:
      break;
  }
  return "Newton-Raphson";
}

// The progress line on a terminal: written over itself with a carriage
// return, cleared (ESC [ K) when the work is done.
class ProgressLine {
 public:
  ProgressLine(std::ostream& err, bool on) : err_(err), on_(on) {}
  void Show(const std::string& text) {
    if (!on_) return;
    err_ << '\r' << text << "\x1b[K" << std::flush;
    shown_ = true;
  }
  void Clear() {
    if (on_ && shown_) err_ << "\r\x1b[K" << std::flush;
    shown_ = false;
  }

 private:
  std::ostream& err_;
  bool on_;
  bool shown_ = false;
};

// The reason a solution stopped short, for the error line.
std::string Failure(const SolvedCase& solved) {
  const powerflow::PowerFlowResult& r = *solved.result;
  const powerflow::MethodOutcome& o = r.outcome;
  char mismatch[64];
  std::snprintf(mismatch, sizeof mismatch, "%.3g", o.max_mismatch);
  std::string at =
      o.worst_bus >= 0
          ? " at bus " +
                std::to_string(solved.net->bus_number[static_cast<std::size_t>(o.worst_bus)])
          : "";
  if (!r.limits_settled) {
    return "the reactive limits did not settle in " + std::to_string(powerflow::MAX_LIMIT_ROUNDS) +
           " rounds";
  }
  switch (o.stop) {
    case powerflow::MethodStop::kSingular:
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

bool WriteCsv(const std::string& dir, const SolvedCase& solved, std::ostream& out,
              std::ostream& err, const std::string& input) {
  if (::mkdir(dir.c_str(), 0777) != 0 && errno != EEXIST) {
    err << dir << ": error: cannot create the folder: " << std::strerror(errno) << '\n';
    return false;
  }
  const SolutionCsv csv = SolutionTables(solved);
  const std::string folder = dir.back() == '/' ? dir : dir + '/';
  bool ok = common::WriteConvertedFile(folder + "buses.csv", csv.buses, out, err, input);
  ok = common::WriteConvertedFile(folder + "generators.csv", csv.generators, out, err, input) && ok;
  ok = common::WriteConvertedFile(folder + "branches.csv", csv.branches, out, err, input) && ok;
  return ok;
}

double Milliseconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The times of the phases, for --timings.
struct PhaseTimes {
  Clock::time_point started, read, built, solved, written;
};

void WriteTimings(std::ostream& err, const PhaseTimes& at, const powerflow::PowerFlowResult& r) {
  char text[256];
  std::snprintf(text, sizeof text,
                "timings: read %.2f ms, build %.2f ms, analyse %.2f ms, iterations %.2f ms (%d), "
                "solve in all %.2f ms, write %.2f ms, total %.2f ms\n",
                Milliseconds(at.started, at.read), Milliseconds(at.read, at.built), r.analyse_ms,
                r.iterations_ms, r.outcome.iterations, Milliseconds(at.built, at.solved),
                Milliseconds(at.solved, at.written), Milliseconds(at.started, at.written));
  err << text;
}

// Reads the case and builds its network; false after its findings on `err`.
bool ReadNetwork(const std::string& path, ProgressLine& line, std::string& format,
                 powerflow::Network& net, std::ostream& err, PhaseTimes& at) {
  line.Show("gridflow: reading " + path);
  cases::PowerCase power_case;
  std::vector<common::Finding> findings;
  const bool read = ReadSolveCase(path, power_case, findings);
  line.Clear();
  for (const common::Finding& finding : findings) common::WriteFinding(err, path, finding);
  if (!read) return false;
  at.read = Clock::now();
  powerflow::ModelError error;
  if (!powerflow::BuildNetwork(power_case, net, error)) {
    common::WriteFinding(err, path, {error.line, common::Severity::kError, error.message});
    return false;
  }
  format = power_case.format;
  return true;
}

// The summary and the tables on `out`, the --results and --csv files; false
// when one of them could not be written (said on `err`).
bool WriteOutputs(const SolveRequest& request, const SolvedCase& solved, std::ostream& out,
                  std::ostream& err) {
  WriteSolveSummary(out, solved);
  if (request.full_report) WriteSolveTables(out, solved);
  bool written = common::FlushToolOutput(out, err);
  const std::string& path = request.case_path;
  if (!request.results_path.empty()) {
    written =
        common::WriteConvertedFile(request.results_path, SolutionJson(solved), out, err, path) &&
        written;
  }
  if (!request.csv_dir.empty())
    written = WriteCsv(request.csv_dir, solved, out, err, path) && written;
  return written;
}

// RunSolve's work; an allocation that fails unwinds from it.
int SolveCase(const SolveRequest& request, std::ostream& out, std::ostream& err, bool progress) {
  const std::string& path = request.case_path;
  ProgressLine line(err, progress);
  PhaseTimes at;
  at.started = Clock::now();
  powerflow::Network net;
  std::string format;
  if (!ReadNetwork(path, line, format, net, err, at)) return 1;
  at.built = Clock::now();

  powerflow::SolveOptions options;
  options.method = request.method;
  options.flat_start = request.flat_start;
  options.tolerance = request.tolerance;
  options.max_iterations = request.max_iterations;
  options.q_limits = request.q_limits;
  if (progress) {
    options.progress = [&](const powerflow::Progress& p) {
      char text[160];
      std::snprintf(text, sizeof text, "gridflow: %s iteration %d, largest mismatch %.3g pu",
                    p.method, p.iteration, p.max_mismatch);
      line.Show(text);
    };
  }
  const powerflow::PowerFlowResult result = powerflow::SolvePowerFlow(net, options);
  line.Clear();
  at.solved = Clock::now();
  for (const powerflow::UnreferencedIsland& island : result.unreferenced) {
    common::WriteFinding(
        err, path,
        {0, common::Severity::kWarning,
         "island of " + common::Counted(island.bus_count, "bus", "buses") + " from bus " +
             std::to_string(island.lowest_bus) + " has no reference bus: left out"});
  }
  if (result.nothing_to_solve) {
    common::WriteFinding(err, path,
                         {0, common::Severity::kError,
                          "nothing to solve: no island has a reference bus with a generator in "
                          "service"});
    return 1;
  }
  const powerflow::SolutionTotals totals = powerflow::ComputeTotals(net, result);
  const SolvedCase solved{path, format, MethodName(request.method), &net, &result, &totals};
  const bool converged = solved.Converged();
  if (!converged) common::WriteFinding(err, path, {0, common::Severity::kError, Failure(solved)});
  const bool written = WriteOutputs(request, solved, out, err);
  at.written = Clock::now();
  if (request.timings) WriteTimings(err, at, result);
  return converged && written ? 0 : 1;
}

}  // namespace

int RunSolve(const SolveRequest& request, std::ostream& out, std::ostream& err, bool progress) {
  try {
    return SolveCase(request, out, err, progress);
  } catch (const std::bad_alloc&) {
    // What was built is gone with the stack; one line says why.
    err << request.case_path << ": error: out of memory: the case is not solved\n";
    return 1;
  }
}

}  // namespace gridflow
