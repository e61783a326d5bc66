#include "gridflow/options.h"

#include <getopt.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/command_line.h"
#include "gridflow/program_info.h"

namespace gridflow {

namespace {

constexpr int CHECK_CODE = 'c';
constexpr int IMPORT_CODE = 'i';
constexpr int OUTPUT_CODE = 'o';
constexpr int SOLVE_CODE = 's';
constexpr int METHOD_CODE = 'm';
constexpr int FLAT_START_CODE = 'f';
constexpr int TOLERANCE_CODE = 't';
constexpr int MAX_ITERATIONS_CODE = 'n';
constexpr int Q_LIMITS_CODE = 'q';
constexpr int REPORT_CODE = 'r';
constexpr int RESULTS_CODE = 'j';
constexpr int CSV_CODE = 'v';
constexpr int TIMINGS_CODE = 'T';
constexpr int CONTINGENCIES_CODE = 'C';
constexpr int THREADS_CODE = 'P';
constexpr int SHARD_CODE = 'S';

// The largest --max-iterations: far beyond what any case needs, and small
// enough that a typing slip does not run for hours.
constexpr long MAX_ITERATIONS_LIMIT = 10000;

// The long options, each with its own code (getopt_long's `val`).
constexpr std::array<option, 16> LONG_OPTIONS{{
    {"check", no_argument, nullptr, CHECK_CODE},
    {"import", required_argument, nullptr, IMPORT_CODE},
    {"output", required_argument, nullptr, OUTPUT_CODE},
    {"solve", required_argument, nullptr, SOLVE_CODE},
    {"method", required_argument, nullptr, METHOD_CODE},
    {"flat-start", no_argument, nullptr, FLAT_START_CODE},
    {"tolerance", required_argument, nullptr, TOLERANCE_CODE},
    {"max-iterations", required_argument, nullptr, MAX_ITERATIONS_CODE},
    {"q-limits", no_argument, nullptr, Q_LIMITS_CODE},
    {"report", required_argument, nullptr, REPORT_CODE},
    {"results", required_argument, nullptr, RESULTS_CODE},
    {"csv", required_argument, nullptr, CSV_CODE},
    {"timings", no_argument, nullptr, TIMINGS_CODE},
    {"contingencies", required_argument, nullptr, CONTINGENCIES_CODE},
    {"threads", required_argument, nullptr, THREADS_CODE},
    {"shard", required_argument, nullptr, SHARD_CODE},
}};
constexpr const char* SHORT_OPTIONS = "o:";

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& options, std::ostream& out,
                                std::ostream& err) {
  std::vector<std::string> operands;
  bool check = false;
  bool import = false;
  bool output = false;
  bool solve = false;
  const char* solve_option = nullptr;  // the first option that needs --solve
  SolveRequest& request = options.solve;
  bool contingencies = false;
  auto handle = [&](int code, const char* argument) -> std::string {
    if (code == CONTINGENCIES_CODE) {
      contingencies = true;
      solve = true;
      request.case_path = argument;
      return {};
    }
    if (code == THREADS_CODE) {
      options.contingencies.threads = std::atoi(argument);
      return {};
    }
    if (code == SHARD_CODE) {
      std::sscanf(argument, "%d/%d", &options.contingencies.shard.index,
                  &options.contingencies.shard.count);
      return {};
    }
    if (code == SOLVE_CODE) {
      if (*argument == '\0') return "option '--solve' needs a case file";
      solve = true;
      request.case_path = argument;
      return {};
    }
    if (code == METHOD_CODE || code == FLAT_START_CODE || code == TOLERANCE_CODE ||
        code == MAX_ITERATIONS_CODE || code == Q_LIMITS_CODE || code == REPORT_CODE ||
        code == RESULTS_CODE || code == CSV_CODE || code == TIMINGS_CODE) {
      if (solve_option == nullptr) {
        for (const option& o : LONG_OPTIONS) {
          if (o.val == code) solve_option = o.name;
        }
      }
    }
    if (code == METHOD_CODE) {
      const std::string method = argument;
      if (method == "nr") {
        request.method = powerflow::Method::kNewtonRaphson;
      } else if (method == "fd") {
        request.method = powerflow::Method::kFastDecoupled;
      } else if (method == "dc") {
        request.method = powerflow::Method::kDc;
      } else {
        return "--method is nr, fd or dc, not '" + method + "'";
      }
    }
    if (code == FLAT_START_CODE) request.flat_start = true;
    if (code == Q_LIMITS_CODE) request.q_limits = true;
    if (code == TIMINGS_CODE) request.timings = true;
    if (code == TOLERANCE_CODE) {
      const char* end = argument + std::strlen(argument);
      double value = 0;
      const auto [ptr, ec] = std::from_chars(argument, end, value);
      if (ec != std::errc{} || ptr != end || !(value > 0) || !std::isfinite(value)) {
        return "--tolerance needs a positive number, not '" + std::string(argument) + "'";
      }
      request.tolerance = value;
    }
    if (code == MAX_ITERATIONS_CODE) {
      const char* end = argument + std::strlen(argument);
      long value = 0;
      const auto [ptr, ec] = std::from_chars(argument, end, value);
      if (ec != std::errc{} || ptr != end || value < 1 || value > MAX_ITERATIONS_LIMIT) {
        return "--max-iterations needs a whole number from 1 to " +
               std::to_string(MAX_ITERATIONS_LIMIT) + ", not '" + std::string(argument) + "'";
      }
      request.max_iterations = static_cast<int>(value);
    }
    if (code == REPORT_CODE) {
      if (std::string(argument) != "full") {
        return "--report takes full, not '" + std::string(argument) + "'";
      }
      request.full_report = true;
    }
    if (code == RESULTS_CODE) {
      if (*argument == '\0') return "option '--results' needs a file name";
      request.results_path = argument;
    }
    if (code == CSV_CODE) {
      if (*argument == '\0') return "option '--csv' needs a folder";
      request.csv_dir = argument;
    }
    if (code == CHECK_CODE) check = true;
    if (code == IMPORT_CODE) {
      import = true;
      options.import_case = argument;
    }
    if (code == OUTPUT_CODE) {
      if (*argument == '\0') return "option '-o' needs a file name";
      output = true;
      options.output_file = argument;
    }
    return {};
  };
  if (auto status = common::ParseCommandLine(PROGRAM, argc, argv, LONG_OPTIONS, SHORT_OPTIONS,
                                             handle, operands, out, err)) {
    return status;
  }
  if (solve_option != nullptr && !solve) {
    return common::RefuseCommandLine(PROGRAM, "option '--" + std::string(solve_option) +
                                                  "' goes with --solve", err);
  }
  if (solve && (check || import)) {
    return common::RefuseCommandLine(
        PROGRAM, std::string("--solve and ") + (check ? "--check" : "--import") +
                     " do not go together", err);
  }
  if (solve && output) {
    return common::RefuseCommandLine(PROGRAM, "option '-o' goes with --import", err);
  }
  if (solve) {
    if (!operands.empty()) return common::RefuseOperand(PROGRAM, operands[0], err);
    options.mode = contingencies ? Mode::kContingencies : Mode::kSolve;
    options.contingencies.solve = request;
    options.contingencies.results_path = request.results_path;
    return std::nullopt;
  }
  if (output && !import) {
    return common::RefuseCommandLine(PROGRAM, "option '-o' goes with --import", err);
  }
  if (check && import) {
    return common::RefuseCommandLine(PROGRAM, "--check and --import do not go together", err);
  }
  if (import) {
    if (!operands.empty()) {
      return common::RefuseOperand(PROGRAM, operands[0], err);
    }
    options.mode = Mode::kImport;
    return std::nullopt;
  }
  if (auto status = common::TakeOperands(PROGRAM, check, operands, options.files, err))
    return status;
  options.mode = check ? Mode::kCheck : Mode::kDialog;
  return std::nullopt;
}

}  // namespace gridflow
