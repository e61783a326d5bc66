#include "gridflow/options.h"

#include <array>

#include "common/command_line.h"

namespace gridflow {

namespace {

using common::ArgumentKind;
using common::OptionRole;

// The handler's codes of the option table's entries.
enum Code : int { kCheck = 1, kImport, kOutput };

// The options, in the order --help lists them.
constexpr std::array<common::OptionEntry, 3> OPTION_TABLE{{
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
}};

// The program's name, purpose and usage: with the table, the --help text.
constexpr common::ProgramInfo PROGRAM{
    "gridflow",
    "AC load flow of up to 25 buses by Gauss-Seidel or Newton-Raphson.",
    "       gridflow --check FILE...\n"
    "       gridflow --import CASE [-o OUT.dat]\n",
    OPTION_TABLE,
};

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& options, std::ostream& out,
                                std::ostream& err) {
  Options parsed;
  auto handle = [&](int code, const char* argument) -> std::string {
    if (code == kImport) parsed.import_case = argument;
    if (code == kOutput) parsed.output_file = argument;
    return {};
  };
  common::CommandLine line;
  if (auto status = common::ParseCommandLine(PROGRAM, argc, argv, handle, line, out, err)) {
    return status;
  }
  if (line.tool == kCheck) {
    parsed.mode = Mode::kCheck;
    parsed.files = line.operands;
  }
  if (line.tool == kImport) parsed.mode = Mode::kImport;
  options = parsed;
  return std::nullopt;
}

}  // namespace gridflow
