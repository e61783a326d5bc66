#include "opsched/options.h"

#include <array>

#include "common/command_line.h"

namespace opsched {

namespace {

// The handler's codes of the option table's entries.
enum Code : int { kCheck = 1 };

// The options, in the order --help lists them.
constexpr std::array<common::OptionEntry, 1> OPTION_TABLE{{
    {.long_name = "check",
     .argument = "FILE...",
     .help = "check unit and load data files (- is standard input): one\n"
             "finding a line, FILE:LINE: error|warning|note: ...;\n"
             "status 1 on errors",
     .code = kCheck,
     .kind = common::ArgumentKind::kOperands,
     .role = common::OptionRole::kAlone},
}};

// The program's name, purpose and usage: with the table, the --help text.
constexpr common::ProgramInfo PROGRAM{
    "opsched",
    "Unit commitment over up to 8 load periods by forward dynamic programming.",
    "       opsched --check FILE...\n",
    OPTION_TABLE,
};

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& options, std::ostream& out,
                                std::ostream& err) {
  common::CommandLine line;
  if (auto status = common::ParseCommandLine(PROGRAM, argc, argv, nullptr, line, out, err)) {
    return status;
  }
  options.mode = line.tool == kCheck ? Mode::kCheck : Mode::kDialog;
  options.files = line.operands;
  return std::nullopt;
}

}  // namespace opsched
