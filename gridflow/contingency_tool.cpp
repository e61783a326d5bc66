/*
 * Runs an N-1 screening from request to exit status. Screen solves the base case, passes its
 * solution to ScreenOutages with the list of branches to take out, then gathers the results in a
 * ScreenedCase from which the summary and the CSV are written. RunContingencies wraps it to turn
 * exhausted memory into an error line and status 1. The progress line is cleared before results
 * are printed.
 */
#include "gridflow/contingency_tool.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <new>
#include <thread>
#include <vector>

#include "common/converted_file.h"
#include "common/diagnostics.h"
#include "gridflow/contingency_csv.h"
#include "gridflow/contingency_summary.h"
#include "gridflow/progress_line.h"
#include "gridflow/screened_case.h"
#include "gridflow/solved_base_case.h"

namespace gridflow {

namespace {

using Clock = std::chrono::steady_clock;

// The progress line is written at most this often, seconds.
constexpr double PROGRESS_INTERVAL = 0.1;

// hardware_concurrency may return 0 when the number of cores is unknown; the maximum then gives
// one thread.
int ThreadsOf(const ContingencyRequest& request) {
  if (request.threads > 0) return request.threads;
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int Screen(const ContingencyRequest& request, std::ostream& out, std::ostream& err,
           ProgressLine& line) {
  const std::string& path = request.solve.case_path;
  const powerflow::SolveOptions options = SolveOptionsOf(request.solve);
  SolvedBaseCase base;
  if (!ReadAndSolveCase(request.solve, options, base, err, line)) return 1;
  const powerflow::PowerFlowResult& solution = base.result;
  if (!powerflow::Converged(solution)) {
    common::WriteFinding(
        err, path,
        {0, common::Severity::kError,
         "the base case " + NonConvergence(base.net, solution) + ": no outage screened"});
    return 1;
  }

  const std::vector<int> outages = powerflow::OutageBranches(base.net);
  const Clock::time_point started = Clock::now();
  Clock::time_point shown = started;
  const powerflow::ScreeningProgress progress = [&](int done, int total) {
    const Clock::time_point now = Clock::now();
    // Calls that come too soon are dropped, except the last one, where done equals total.
    if (done < total && std::chrono::duration<double>(now - shown).count() < PROGRESS_INTERVAL) {
      return;
    }
    shown = now;
    const double seconds = std::chrono::duration<double>(now - started).count();
    // With 50 of 200 outages done in 2 s the rate is 25 a second, which leaves 150 / 25 = 6 s.
    // Both divisions are guarded against zero.
    const double rate = seconds > 0 ? done / seconds : 0;
    char text[160];
    std::snprintf(text, sizeof text, "gridflow: %d of %d outages, %.0f a second, %.0f s left", done,
                  total, rate, rate > 0 ? (total - done) / rate : 0.0);
    line.Show(text);
  };
  const std::vector<powerflow::OutageResult> results = powerflow::ScreenOutages(
      base.net, solution, options, outages, request.shard, ThreadsOf(request),
      line.On() ? progress : powerflow::ScreeningProgress{});
  line.Clear();

  // The record only points to the network and the results, so both must live until the outputs are
  // written.
  ScreenedCase screened;
  screened.case_name = path;
  screened.method = MethodName(options.method);
  screened.net = &base.net;
  screened.base_iterations = solution.outcome.iterations;
  screened.base = powerflow::FiguresOf(base.net, solution.voltages.vm, solution.solved,
                                       solution.from_power, solution.to_power);
  screened.outage_count = static_cast<int>(outages.size());
  screened.shard = request.shard;
  screened.outages = &results;

  out << OutageSummary(screened);
  // Flushed before the stream is tested, so that an error in writing buffered text is seen.
  out.flush();
  bool written = static_cast<bool>(out);
  if (!written) err << "standard output: error: cannot write\n";
  if (!request.results_path.empty()) {
    // The file is written even if standard output failed; `written` stands last so that it cannot
    // skip the call.
    written =
        common::WriteConvertedFile(request.results_path, OutageCsv(screened), out, err) && written;
  }
  return written ? 0 : 1;
}

}  // namespace

int RunContingencies(const ContingencyRequest& request, std::ostream& out, std::ostream& err,
                     bool progress) {
  // Declared outside the try block so that the handler can still clear the line.
  ProgressLine line(err, progress);
  try {
    return Screen(request, out, err, line);
  } catch (const std::bad_alloc&) {
    line.Clear();
    err << request.solve.case_path << ": error: not enough memory to screen this case\n";
    return 1;
  }
}

}  // namespace gridflow
