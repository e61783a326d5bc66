/*
 * Runs one solve from request to exit status. RunSolve wraps SolveCase, which reads and solves the
 * case, computes the totals and gathers pointers to them in a SolvedCase for the writers.
 * WriteOutputs then sends the summary and tables to `out` and after them the JSON and CSV files
 * that were asked for. Failures add up instead of stopping the work: once a case has been solved,
 * converged or not, each requested output is attempted.
 */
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
#include "gridflow/solve_csv.h"
#include "gridflow/solve_json.h"
#include "gridflow/solve_solution.h"
#include "gridflow/solve_summary.h"
#include "gridflow/solved_base_case.h"
#include "powerflow/network_model.h"
#include "powerflow/solution_totals.h"

namespace gridflow {

namespace {

using Clock = std::chrono::steady_clock;

bool WriteCsv(const std::string& dir, const SolvedCase& solved, std::ostream& out,
              std::ostream& err, const std::string& input) {
  // A folder that is already there is fine, so a second run can write to the same place. mkdir
  // makes just the last part of the path; its parents must exist.
  if (::mkdir(dir.c_str(), 0777) != 0 && errno != EEXIST) {
    err << dir << ": error: cannot create the folder: " << std::strerror(errno) << '\n';
    return false;
  }
  const SolutionCsv csv = SolutionTables(solved);
  // back() needs a non-empty `dir`, which the caller's test of csv_dir ensures. Both "res" and
  // "res/" give "res/buses.csv".
  const std::string folder = dir.back() == '/' ? dir : dir + '/';
  bool ok = common::WriteConvertedFile(folder + "buses.csv", csv.buses, out, err, input);
  // The call stands left of `&& ok`, so this file is still written after an earlier one failed.
  ok = common::WriteConvertedFile(folder + "generators.csv", csv.generators, out, err, input) && ok;
  ok = common::WriteConvertedFile(folder + "branches.csv", csv.branches, out, err, input) && ok;
  return ok;
}

double Milliseconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The times of the phases, from `started` to `written`, for --timings.
void WriteTimings(std::ostream& err, Clock::time_point started, const SolvedBaseCase& at,
                  Clock::time_point written) {
  const powerflow::PowerFlowResult& r = at.result;
  char text[256];
  // Read, build, solve and write follow each other without gaps, so they add up to the total,
  // apart from rounding.
  std::snprintf(text, sizeof text,
                "timings: read %.2f ms, build %.2f ms, analyse %.2f ms, iterations %.2f ms (%d), "
                "solve in all %.2f ms, write %.2f ms, total %.2f ms\n",
                Milliseconds(started, at.read_at), Milliseconds(at.read_at, at.built_at),
                r.analyse_ms, r.iterations_ms, r.outcome.iterations,
                Milliseconds(at.built_at, at.solved_at), Milliseconds(at.solved_at, written),
                Milliseconds(started, written));
  err << text;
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
  const Clock::time_point started = Clock::now();
  SolvedBaseCase base;
  if (!ReadAndSolveCase(request, SolveOptionsOf(request), base, err, line)) return 1;
  const powerflow::PowerFlowResult& result = base.result;
  const powerflow::SolutionTotals totals = powerflow::ComputeTotals(base.net, result);
  // `solved` only points into `base`, `result` and `totals`, so these must outlive its use below.
  const SolvedCase solved{path,      base.format, MethodName(request.method),
                          &base.net, &result,     &totals};
  const bool converged = solved.Converged();
  if (!converged) {
    common::WriteFinding(err, path,
                         {0, common::Severity::kError, NonConvergence(base.net, result)});
  }
  const bool written = WriteOutputs(request, solved, out, err);
  if (request.timings) WriteTimings(err, started, base, Clock::now());
  return converged && written ? 0 : 1;
}

}  // namespace

// Only a failed allocation is turned into a message; other exceptions pass through to the caller.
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
