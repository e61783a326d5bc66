/*
 * Turns argv into an Options value in two stages. While common::ParseCommandLine goes through the
 * arguments, options reach TakeOption by a callback, which fills a local Options and a Given and
 * answers with a refusal text or an empty string. CheckCombination then judges what is known only
 * once the whole line has been read. The caller's Options is assigned after both stages have
 * passed, so a refused command line leaves it as it was. ApplyRunOptions is a separate step that
 * copies the run settings into the session state.
 */
#include "linopt/options.h"

#include <getopt.h>

#include <array>
#include <charconv>
#include <string_view>

#include "common/command_line.h"
#include "linopt/linopt_state.h"
#include "linopt/program_info.h"

namespace linopt {

namespace {

// Codes of options without a short form lie above the range of a character, so they cannot equal a
// short option's letter. OUTPUT_CODE is the letter itself, so that -o and --output reach the same
// case in TakeOption.
constexpr int IMPORT_CODE = 1000;
constexpr int EXPORT_MPS_CODE = 1001;
constexpr int CHECK_CODE = 1002;
constexpr int DUALS_CODE = 1003;
constexpr int ITERATION_LIMIT_CODE = 1004;
constexpr int OUTPUT_CODE = 'o';

// The long options, each with its own code (getopt_long's `val`).
constexpr std::array<option, 6> LONG_OPTIONS{{
    {"check", no_argument, nullptr, CHECK_CODE},
    {"import", required_argument, nullptr, IMPORT_CODE},
    {"export-mps", required_argument, nullptr, EXPORT_MPS_CODE},
    {"output", required_argument, nullptr, OUTPUT_CODE},
    {"duals", no_argument, nullptr, DUALS_CODE},
    {"iteration-limit", required_argument, nullptr, ITERATION_LIMIT_CODE},
}};
constexpr const char* SHORT_OPTIONS = "o:";

// A tool option: its mode and file, unless another tool was asked for.
std::string SetTool(Options& options, Mode mode, const char* file) {
  // kDialog also stands for "no tool chosen yet", so a second tool option is refused even when it
  // repeats the first.
  if (options.mode != Mode::kDialog) return "only one of --import and --export-mps may be given";
  options.mode = mode;
  options.input_file = file;
  return {};
}

// The argument of --iteration-limit: decimal digits only, within the range.
std::optional<int> IterationLimit(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts neither a leading blank nor a plus sign, and reports a value too large for
  // int as an error. It stops at the first character it cannot use, so "12x" yields 12 and is
  // refused because the end was not reached. "-5" does parse and fails the range test.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      value < MIN_ITERATION_LIMIT || value > MAX_ITERATION_LIMIT) {
    return std::nullopt;
  }
  return value;
}

// What the options said besides their own fields.
struct Given {
  // Kept apart from Options::mode, so that CheckCombination can still see a tool option given
  // beside --check.
  bool check = false;
  bool run_option = false;  // --duals or --iteration-limit
};

// Takes one option into `parsed` and `given`: a refusal's text, else empty.
std::string TakeOption(int code, const char* argument, Options& parsed, Given& given) {
  switch (code) {
    case IMPORT_CODE:
      return SetTool(parsed, Mode::kImport, argument);
    case EXPORT_MPS_CODE:
      return SetTool(parsed, Mode::kExportMps, argument);
    case CHECK_CODE:
      given.check = true;
      return {};
    case OUTPUT_CODE:
      // An empty output_file means standard output, so an empty name has to be refused here, where
      // it can still be told from no -o at all.
      if (*argument == '\0') return "option -o needs a file name";
      parsed.output_file = argument;
      return {};
    case DUALS_CODE:
      parsed.duals = true;
      given.run_option = true;
      return {};
    case ITERATION_LIMIT_CODE: {
      const std::optional<int> limit = IterationLimit(argument);
      if (!limit) {
        return "--iteration-limit takes a whole number from " +
               std::to_string(MIN_ITERATION_LIMIT) + " to " + std::to_string(MAX_ITERATION_LIMIT) +
               ", not '" + argument + "'";
      }
      parsed.iteration_limit = *limit;
      // The flag is needed because a limit equal to the default looks the same in Options as no
      // option.
      given.run_option = true;
      return {};
    }
    default:
      return {};
  }
}

// Refuses options that do not go together, and operands where no option
// takes them (status 2); --check takes the operands as its files.
std::optional<int> CheckCombination(Options& parsed, const Given& given,
                                    const std::vector<std::string>& operands, std::ostream& err) {
  // This has to run before mode becomes kCheck below, as a mode other than kDialog is the sign
  // here that a tool was asked for.
  if (given.check &&
      (parsed.mode != Mode::kDialog || !parsed.output_file.empty() || given.run_option)) {
    return common::RefuseCommandLine(PROGRAM, "--check goes alone, without other options", err);
  }
  // Also ends the parse for --check without a file.
  if (auto status = common::TakeOperands(PROGRAM, given.check, operands, parsed.files, err)) {
    return status;
  }
  if (given.check) {
    parsed.mode = Mode::kCheck;
    return std::nullopt;
  }
  if (!parsed.output_file.empty() && parsed.mode == Mode::kDialog) {
    return common::RefuseCommandLine(PROGRAM, "-o goes with --import or --export-mps", err);
  }
  if (given.run_option && parsed.mode != Mode::kDialog) {
    return common::RefuseCommandLine(
        PROGRAM, "--duals and --iteration-limit go with a run, not with --import or --export-mps",
        err);
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& options, std::ostream& out,
                                std::ostream& err) {
  std::vector<std::string> operands;
  Options parsed;
  Given given;
  auto handle = [&](int code, const char* argument) {
    return TakeOption(code, argument, parsed, given);
  };
  if (auto status = common::ParseCommandLine(PROGRAM, argc, argv, LONG_OPTIONS, SHORT_OPTIONS,
                                             handle, operands, out, err)) {
    return status;
  }
  if (auto status = CheckCombination(parsed, given, operands, err)) return status;
  options = parsed;
  return std::nullopt;
}

void ApplyRunOptions(const Options& options, LinoptState& st) {
  st.duals = options.duals;
  st.iteration_limit = options.iteration_limit;
}

}  // namespace linopt
