/*
 * Turns the argument vector into an Options value, using a constant table of options and a handler
 * that is given each option's code and argument. common::ParseCommandLine works from the table and
 * calls the handler, which stores paths and flags itself and hands values that need checking to
 * TakeSolveValue or TakeScreeningValue. Those two return the text of a refusal, or an empty string
 * once the value is stored. Everything collects in a local Options, which reaches the caller only
 * after the parse has succeeded and the mode has been set from the chosen tool.
 */
#include "gridflow/options.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "common/command_line.h"

namespace gridflow {

namespace {

using common::ArgumentKind;
using common::OptionRole;

// The handler's codes of the option table's entries.
enum Code : int {
  // Counting from 1 leaves 0 to no option. The same codes come back as `code` in the handler and
  // as line.tool after the parse.
  kCheck = 1,
  kImport,
  kOutput,
  kSolve,
  kMethod,
  kFlatStart,
  kTolerance,
  kMaxIterations,
  kQLimits,
  kReport,
  kResults,
  kCsv,
  kTimings,
  kContingencies,
  kThreads,
  // A new code needs an entry in OPTION_TABLE, whose size is written out, and a branch in
  // ParseOptions: a code that no branch tests is accepted and its argument dropped.
  kShard,
};

// The largest --max-iterations: far beyond what any case needs, and small
// enough that a slip of the keyboard does not run for hours.
constexpr long MAX_ITERATIONS_LIMIT = 10000;

// The options, in the order --help lists them.
constexpr std::array<common::OptionEntry, 16> OPTION_TABLE{{
    {.long_name = "check",
     .argument = "FILE...",
     .help = "check network data files (- is standard input): one finding\n"
             "a line, FILE:LINE: error|warning|note: ...; status 1 on errors",
     .code = kCheck,
     .kind = ArgumentKind::kOperands,
     .role = OptionRole::kAlone},
    {.long_name = "import",
     .argument = "CASE",
     .help = "convert an IEEE CDF or MATPOWER case to a network data file",
     .code = kImport,
     .kind = ArgumentKind::kFile,
     .role = OptionRole::kTool},
    {.long_name = "output",
     .short_name = 'o',
     .argument = "OUT",
     .help = "write that network to OUT, not to standard output",
     .code = kOutput,
     .kind = ArgumentKind::kFile,
     .goes_with = "import"},
    {.long_name = "solve",
     .argument = "CASE",
     .help = "solve a MATPOWER, IEEE CDF or network data case of any size",
     .code = kSolve,
     .kind = ArgumentKind::kFile,
     .role = OptionRole::kTool},
    {.long_name = "method",
     .argument = "M",
     .help = "nr Newton-Raphson (default), fd fast-decoupled, dc DC flow",
     .code = kMethod,
     .kind = ArgumentKind::kValue,
     .goes_with = "solve contingencies"},
    {.long_name = "flat-start",
     .help = "start from 1 pu at angle 0, not from the case's voltages",
     .code = kFlatStart,
     .goes_with = "solve contingencies"},
    {.long_name = "tolerance",
     .argument = "T",
     .help = "the largest mismatch to stop at, pu (default 1e-8)",
     .code = kTolerance,
     .kind = ArgumentKind::kValue,
     .goes_with = "solve contingencies"},
    {.long_name = "max-iterations",
     .argument = "N",
     .help = "the iteration limit (default 20, fd 100)",
     .code = kMaxIterations,
     .kind = ArgumentKind::kValue,
     .goes_with = "solve contingencies"},
    {.long_name = "q-limits",
     .help = "hold generators at the reactive limits they pass",
     .code = kQLimits,
     .goes_with = "solve contingencies"},
    {.long_name = "report",
     .argument = "full",
     .help = "add the bus, generator and branch tables",
     .code = kReport,
     .kind = ArgumentKind::kValue,
     .goes_with = "solve"},
    {.long_name = "results",
     .argument = "FILE",
     .help = "write the solution as JSON (--solve) or the outages as CSV\n"
             "(--contingencies) to FILE",
     .code = kResults,
     .kind = ArgumentKind::kFile,
     .goes_with = "solve contingencies"},
    {.long_name = "csv",
     .argument = "DIR",
     .help = "write buses.csv, generators.csv, branches.csv into DIR",
     .code = kCsv,
     .kind = ArgumentKind::kFile,
     .goes_with = "solve"},
    {.long_name = "timings",
     .help = "the time of each phase on standard error",
     .code = kTimings,
     .goes_with = "solve"},
    {.long_name = "contingencies",
     .argument = "CASE",
     .help = "N-1 screening: every branch in service out in turn",
     .code = kContingencies,
     .kind = ArgumentKind::kFile,
     .role = OptionRole::kTool},
    {.long_name = "threads",
     .argument = "N",
     .help = "screen on N threads (default: one a core)",
     .code = kThreads,
     .kind = ArgumentKind::kValue,
     .goes_with = "contingencies"},
    {.long_name = "shard",
     .argument = "K/N",
     .help = "screen only the outages whose place is K modulo N (K from 0)",
     .code = kShard,
     .kind = ArgumentKind::kValue,
     .goes_with = "contingencies"},
}};

// The largest --threads and --shard count: far beyond any machine, and
// small enough for an int.
constexpr long MAX_THREADS = 4096;
constexpr long MAX_SHARDS = 1000000;

// A whole number from `low` to `high` that is all of `text`, or nullopt.
std::optional<long> WholeNumber(std::string_view text, long low, long high) {
  long value = 0;
  // from_chars skips no leading blanks and takes no plus sign, so " 4" and "+4" are refused.
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The pointer test refuses trailing characters, as in "4x"; empty text and a number too large
  // for long both show in ec.
  if (ec != std::errc{} || ptr != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

// The refusal of a bad --threads or --shard value, or an empty string when
// `request` has taken it.
std::string TakeScreeningValue(int code, const std::string& value, ContingencyRequest& request) {
  // The handler passes only kThreads and kShard here, so whatever is not kThreads is read as a
  // shard.
  if (code == kThreads) {
    const std::optional<long> threads = WholeNumber(value, 1, MAX_THREADS);
    if (!threads) {
      return "--threads takes a whole number from 1 to " + std::to_string(MAX_THREADS) + ", not '" +
             value + "'";
    }
    request.threads = static_cast<int>(*threads);
    return {};
  }
  const std::size_t slash = value.find('/');
  // The count is read before the index because it bounds it. Without a slash there is no count,
  // and substr is not reached.
  const std::optional<long> count =
      slash == std::string::npos
          ? std::nullopt
          : WholeNumber(std::string_view(value).substr(slash + 1), 1, MAX_SHARDS);
  // For "3/8" the count is 8 and the index may be 0 to 7, so 3 is taken; "8/8" is refused. The
  // split is at the first slash, so "1/2/3" fails on the count "2/3".
  const std::optional<long> index =
      count ? WholeNumber(std::string_view(value).substr(0, slash), 0, *count - 1) : std::nullopt;
  // A missing slash, a bad count and a bad index all end up here, since no count means no index.
  if (!index) {
    return "--shard takes K/N, N from 1 to " + std::to_string(MAX_SHARDS) +
           " and K from 0 to N - 1, not '" + value + "'";
  }
  // Index first, then count; both are below or at MAX_SHARDS, so the casts lose nothing.
  request.shard = {static_cast<int>(*index), static_cast<int>(*count)};
  return {};
}

// The refusal of a bad --method, --tolerance, --max-iterations or --report
// value, or an empty string when `request` has taken it.
std::string TakeSolveValue(int code, const std::string& value, SolveRequest& request) {
  // The branches test one code each, so after a value is stored control runs past the others to
  // the empty string at the end.
  if (code == kMethod) {
    if (value == "nr") {
      request.method = powerflow::Method::kNewtonRaphson;
    } else if (value == "fd") {
      request.method = powerflow::Method::kFastDecoupled;
    } else if (value == "dc") {
      request.method = powerflow::Method::kDc;
    } else {
      return "--method is nr, fd or dc, not '" + value + "'";
    }
  }
  const char* begin = value.data();
  const char* end = value.data() + value.size();
  if (code == kTolerance) {
    double tolerance = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, tolerance);
    // Written as !(tolerance > 0) so that NaN, which compares false with everything, is refused
    // too. from_chars also reads "inf", which passes that test and is caught by isfinite.
    if (ec != std::errc{} || ptr != end || !(tolerance > 0) || !std::isfinite(tolerance)) {
      return "--tolerance takes a positive number, not '" + value + "'";
    }
    request.tolerance = tolerance;
  }
  if (code == kMaxIterations) {
    long limit = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, limit);
    if (ec != std::errc{} || ptr != end || limit < 1 || limit > MAX_ITERATIONS_LIMIT) {
      return "--max-iterations takes a whole number from 1 to " +
             std::to_string(MAX_ITERATIONS_LIMIT) + ", not '" + value + "'";
    }
    // The range check above has already bounded the value, so it fits an int.
    request.max_iterations = static_cast<int>(limit);
  }
  if (code == kReport) {
    if (value != "full") return "--report takes full, not '" + value + "'";
    request.full_report = true;
  }
  return {};
}

// The program's name, purpose and usage: with the table, the --help text.
constexpr common::ProgramInfo PROGRAM{
    "gridflow",
    "AC load flow of up to 25 buses by Gauss-Seidel or Newton-Raphson.",
    "       gridflow --check FILE...\n"
    "       gridflow --import CASE [-o OUT.dat]\n"
    "       gridflow --solve CASE [--method nr|fd|dc] [--q-limits] [--results FILE.json]\n"
    "       gridflow --contingencies CASE [--threads N] [--shard K/N] [--results FILE.csv]\n",
    OPTION_TABLE,
};

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& options, std::ostream& out,
                                std::ostream& err) {
  // Filled in place of `options`, so a command line that ends early leaves the caller's object as
  // it was.
  Options parsed;
  // Runs during ParseCommandLine and writes to `parsed` by reference. --check has no branch here,
  // as its files are taken from line.operands afterwards.
  auto handle = [&](int code, const char* argument) -> std::string {
    if (code == kImport) parsed.import_case = argument;
    if (code == kOutput) parsed.output_file = argument;
    SolveRequest& request = parsed.solve;
    // Both tools keep their case in the one SolveRequest, so the options they share need no second
    // set of branches.
    if (code == kSolve || code == kContingencies) request.case_path = argument;
    // The options that take no argument set their flag without reading `argument`.
    if (code == kFlatStart) request.flat_start = true;
    if (code == kQLimits) request.q_limits = true;
    if (code == kTimings) request.timings = true;
    if (code == kResults) request.results_path = argument;
    if (code == kCsv) request.csv_dir = argument;
    if (code == kMethod || code == kTolerance || code == kMaxIterations || code == kReport) {
      return TakeSolveValue(code, argument, request);
    }
    if (code == kThreads || code == kShard) {
      return TakeScreeningValue(code, argument, parsed.contingencies);
    }
    return {};
  };
  common::CommandLine line;
  // Tests whether a status is present, not its value: the 0 of --help also returns here.
  if (auto status = common::ParseCommandLine(PROGRAM, argc, argv, handle, line, out, err)) {
    return status;
  }
  if (line.tool == kCheck) {
    parsed.mode = Mode::kCheck;
    parsed.files = line.operands;
  }
  // With no tool chosen none of these tests holds, and the mode stays at its default, kDialog.
  if (line.tool == kImport) parsed.mode = Mode::kImport;
  if (line.tool == kSolve) parsed.mode = Mode::kSolve;
  if (line.tool == kContingencies) {
    parsed.mode = Mode::kContingencies;
    // Copied only now, when the whole line has been read, so that options given after
    // --contingencies count as well. Only the solve part is assigned; the threads and shard that
    // TakeScreeningValue stored stay as they are.
    parsed.contingencies.solve = parsed.solve;
    parsed.contingencies.results_path = parsed.solve.results_path;
  }
  options = parsed;
  return std::nullopt;
}

}  // namespace gridflow
