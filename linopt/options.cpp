#include "linopt/options.h"

#include <getopt.h>

#include <array>

#include "common/command_line.h"
#include "linopt/program_info.h"

namespace linopt {

namespace {

constexpr int IMPORT_CODE = 1000;
constexpr int EXPORT_MPS_CODE = 1001;
constexpr int CHECK_CODE = 1002;
constexpr int OUTPUT_CODE = 'o';

// The long options, each with its own code (getopt_long's `val`).
constexpr std::array<option, 4> LONG_OPTIONS{{
    {"check", no_argument, nullptr, CHECK_CODE},
    {"import", required_argument, nullptr, IMPORT_CODE},
    {"export-mps", required_argument, nullptr, EXPORT_MPS_CODE},
    {"output", required_argument, nullptr, OUTPUT_CODE},
}};
constexpr const char* SHORT_OPTIONS = "o:";

// A tool option: its mode and file, unless another tool was asked for.
std::string SetTool(Options& options, Mode mode, const char* file) {
  if (options.mode != Mode::kDialog) return "only one of --import and --export-mps may be given";
  options.mode = mode;
  options.input_file = file;
  return {};
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& options, std::ostream& out,
                                std::ostream& err) {
  std::vector<std::string> operands;
  Options parsed;
  bool output_given = false;
  bool check = false;
  auto handle = [&](int code, const char* argument) -> std::string {
    switch (code) {
      case IMPORT_CODE:
        return SetTool(parsed, Mode::kImport, argument);
      case EXPORT_MPS_CODE:
        return SetTool(parsed, Mode::kExportMps, argument);
      case CHECK_CODE:
        check = true;
        return {};
      case OUTPUT_CODE:
        if (*argument == '\0') return "option -o needs a file name";
        parsed.output_file = argument;
        output_given = true;
        return {};
      default:
        return {};
    }
  };
  if (auto status = common::ParseCommandLine(PROGRAM, argc, argv, LONG_OPTIONS, SHORT_OPTIONS,
                                             handle, operands, out, err)) {
    return status;
  }
  if (check) {
    if (parsed.mode != Mode::kDialog || output_given) {
      return common::RefuseCommandLine(PROGRAM, "--check goes alone, without other options", err);
    }
    if (operands.empty()) return common::RefuseCommandLine(PROGRAM, "--check needs a file", err);
    parsed.mode = Mode::kCheck;
    parsed.files = operands;
    options = parsed;
    return std::nullopt;
  }
  if (!operands.empty()) {
    return common::RefuseCommandLine(PROGRAM, "unknown argument '" + operands[0] + "'", err);
  }
  if (output_given && parsed.mode == Mode::kDialog) {
    return common::RefuseCommandLine(PROGRAM, "-o goes with --import or --export-mps", err);
  }
  options = parsed;
  return std::nullopt;
}

}  // namespace linopt
