#include "linopt/options.h"

#include <getopt.h>

#include <array>

#include "common/command_line.h"
#include "linopt/program_info.h"

namespace linopt {

namespace {

// The long options, each with its own code (getopt_long's `val`).
constexpr std::array<option, 0> LONG_OPTIONS{};
constexpr const char* SHORT_OPTIONS = "";

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& options, std::ostream& out,
                                std::ostream& err) {
  std::vector<std::string> operands;
  auto handle = [&](int /*code*/, const char* /*argument*/) -> std::string { return {}; };
  if (auto status = common::ParseCommandLine(PROGRAM, argc, argv, LONG_OPTIONS, SHORT_OPTIONS,
                                             handle, operands, out, err)) {
    return status;
  }
  if (!operands.empty()) {
    return common::RefuseCommandLine(PROGRAM, "unknown argument '" + operands[0] + "'", err);
  }
  options.mode = Mode::kDialog;
  return std::nullopt;
}

}  // namespace linopt
