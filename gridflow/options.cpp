/*
 * Turns the command line into an Options value in two stages. A handler records each option as it
 * is met; the combinations are judged once the whole line is known, so -o may come before
 * --import. A refusal returns an exit status and can leave Options partly filled, so its contents
 * count only when the result is nullopt.
 */
#include "gridflow/options.h"

#include <getopt.h>

#include <array>

#include "common/command_line.h"
#include "gridflow/program_info.h"

namespace gridflow {

namespace {

constexpr int CHECK_CODE = 'c';
constexpr int IMPORT_CODE = 'i';
constexpr int OUTPUT_CODE = 'o';

// The long options, each with its own code (getopt_long's `val`).
constexpr std::array<option, 3> LONG_OPTIONS{{
    {"check", no_argument, nullptr, CHECK_CODE},
    {"import", required_argument, nullptr, IMPORT_CODE},
    {"output", required_argument, nullptr, OUTPUT_CODE},
}};
// -o and --output share OUTPUT_CODE, so one branch of the handler serves both; 'c' and 'i' are
// codes only, not short options.
constexpr const char* SHORT_OPTIONS = "o:";

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& options, std::ostream& out,
                                std::ostream& err) {
  std::vector<std::string> operands;
  bool check = false;
  bool import = false;
  bool output = false;
  auto handle = [&](int code, const char* argument) -> std::string {
    if (code == CHECK_CODE) check = true;
    if (code == IMPORT_CODE) {
      import = true;
      options.import_case = argument;
    }
    if (code == OUTPUT_CODE) {
      // An empty name is refused because an empty output_file already means standard output.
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
  if (output && !import) {
    return common::RefuseCommandLine(PROGRAM, "option '-o' goes with --import", err);
  }
  if (check && import) {
    return common::RefuseCommandLine(PROGRAM, "--check and --import do not go together", err);
  }
  // The case is the option's own argument, so a leftover operand is an error: `--import a.m b.m`
  // is refused over b.m.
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
