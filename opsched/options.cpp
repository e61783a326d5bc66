/*
 * Turns the arguments into either an exit status or a filled Options. The shared parser runs
 * first, gathering operands and noting --check through the handler; the operand step then fills
 * the file list, and the mode is set only when both have passed.
 */
#include "opsched/options.h"

#include <getopt.h>

#include <array>

#include "common/command_line.h"
#include "opsched/program_info.h"

namespace opsched {

namespace {

// The long options, each with its own code (getopt_long's `val`).
constexpr int CHECK_CODE = 'c';
constexpr std::array<option, 1> LONG_OPTIONS{{
    {"check", no_argument, nullptr, CHECK_CODE},
}};
constexpr const char* SHORT_OPTIONS = "";

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& options, std::ostream& out,
                                std::ostream& err) {
  std::vector<std::string> operands;
  bool check = false;
  auto handle = [&](int code, const char* /*argument*/) -> std::string {
    if (code == CHECK_CODE) check = true;
    return {};
  };
  if (auto status = common::ParseCommandLine(PROGRAM, argc, argv, LONG_OPTIONS, SHORT_OPTIONS,
                                             handle, operands, out, err)) {
    return status;
  }
  // Needs the final value of `check`, so it must follow the parse: `a.dat` without --check ends
  // here with status 2.
  if (auto status = common::TakeOperands(PROGRAM, check, operands, options.files, err))
    return status;
  options.mode = check ? Mode::kCheck : Mode::kDialog;
  return std::nullopt;
}

}  // namespace opsched
