/*
 * Turns the command line into an Options value and copies the dialog's settings into the session
 * state. One constexpr table serves both the help text and the parsing: common::ParseCommandLine
 * gets it with a callback, through which TakeOption fills a local Options. The tool option and the
 * operands come back in a CommandLine instead, so the mode and the file list are set after that
 * call. The caller's Options is assigned last, so a refused command line leaves it as it was.
 */
#include "linopt/options.h"

#include <array>
#include <charconv>
#include <string_view>

#include "common/command_line.h"
#include "linopt/linopt_state.h"

namespace linopt {

namespace {

using common::ArgumentKind;
using common::OptionRole;

// The handler's codes of the option table's entries.
enum Code : int { kDuals = 1, kIterationLimit, kCheck, kImport, kExportMps, kOutput };

// The options, in the order --help lists them.
constexpr std::array<common::OptionEntry, 6> OPTION_TABLE{{
    {.long_name = "duals",
     .help = "after the solution, the shadow prices and reduced costs",
     .code = kDuals},
    {.long_name = "iteration-limit",
     .argument = "N",
     .help = "stop after N iterations (1 to 10000) instead of 40",
     .code = kIterationLimit,
     .kind = ArgumentKind::kValue},
    {.long_name = "check",
     .argument = "FILE...",
     .help = "check problem files, one finding a line; - is stdin",
     .code = kCheck,
     .kind = ArgumentKind::kOperands,
     .role = OptionRole::kAlone},
    {.long_name = "import",
     .argument = "MODEL.mps",
     .help = "convert an MPS model (fixed or free) to a data file",
     .code = kImport,
     .kind = ArgumentKind::kFile,
     .role = OptionRole::kTool},
    {.long_name = "export-mps",
     .argument = "FILE.dat",
     .help = "write a data file's problem as free MPS (-o: to OUT)",
     .code = kExportMps,
     .kind = ArgumentKind::kFile,
     .role = OptionRole::kTool},
    {.long_name = "output",
     .short_name = 'o',
     .argument = "OUT",
     .help = "write the converted file to OUT, not to standard output",
     .code = kOutput,
     .kind = ArgumentKind::kFile,
     .goes_with = "import export-mps"},
}};

// The program's name, purpose and usage: with the table, the --help text.
constexpr common::ProgramInfo PROGRAM{
    "linopt",
    "Bounded-variable dual simplex solver for linear programmes.",
    "       linopt [--duals] [--iteration-limit N]\n"
    "       linopt --check FILE...\n"
    "       linopt --import MODEL.mps [-o OUT.dat]\n"
    "       linopt --export-mps FILE.dat [-o OUT.mps]\n",
    OPTION_TABLE,
};

// The argument of --iteration-limit: decimal digits only, within the range.
std::optional<int> IterationLimit(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars skips no blanks and takes no "+", so " 12" and "+5" fail at once. It stops at the
  // first character that doesn't fit, so without the test of `end` "12x" would pass as 12. "-5"
  // does parse, and the range refuses it.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      value < MIN_ITERATION_LIMIT || value > MAX_ITERATION_LIMIT) {
    return std::nullopt;
  }
  return value;
}

// Takes one option into `parsed`: a refusal's text, else empty.
std::string TakeOption(int code, const char* argument, Options& parsed) {
  switch (code) {
    // Both conversions share this field; ModeOf tells them apart later.
    case kImport:
    case kExportMps:
      parsed.input_file = argument;
      return {};
    case kOutput:
      parsed.output_file = argument;
      return {};
    case kDuals:
      parsed.duals = true;
      return {};
    case kIterationLimit: {
      const std::optional<int> limit = IterationLimit(argument);
      if (!limit) {
        // Only the core of the message: the printed line also has the program's name before it and
        // the pointer to --help after it.
        return "--iteration-limit takes a whole number from " +
               std::to_string(MIN_ITERATION_LIMIT) + " to " + std::to_string(MAX_ITERATION_LIMIT) +
               ", not '" + argument + "'";
      }
      parsed.iteration_limit = *limit;
      return {};
    }
    // kCheck has nothing to store here, as its files come from the operands and its mode from
    // ModeOf.
    default:
      return {};
  }
}

// The mode the command line's tool option asks for.
Mode ModeOf(int tool) {
  switch (tool) {
    case kCheck:
      return Mode::kCheck;
    case kImport:
      return Mode::kImport;
    case kExportMps:
      return Mode::kExportMps;
    // Options that are not tools, such as --duals, leave the program in the dialog.
    default:
      return Mode::kDialog;
  }
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& options, std::ostream& out,
                                std::ostream& err) {
  Options parsed;
  auto handle = [&](int code, const char* argument) { return TakeOption(code, argument, parsed); };
  common::CommandLine line;
  // Tests whether there is a status, not its value: the 0 of --help must end the program too.
  if (auto status = common::ParseCommandLine(PROGRAM, argc, argv, handle, line, out, err)) {
    return status;
  }
  parsed.mode = ModeOf(line.tool);
  parsed.files = line.operands;
  options = parsed;
  return std::nullopt;
}

// Overwrites both fields even when neither option was given; the state then gets false and
// LP_ITERATION_LIMIT.
void ApplyRunOptions(const Options& options, LinoptState& st) {
  st.duals = options.duals;
  st.iteration_limit = options.iteration_limit;
}

}  // namespace linopt
