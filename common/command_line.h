#pragma once

#include <getopt.h>

#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// What a program says about itself on --help and --version.
struct ProgramInfo {
  std::string_view name;      // "gridflow"
  std::string_view purpose;   // one line: what it computes
  std::string_view synopsis;  // further usage lines, each "       NAME ...\n"; may be empty
  std::string_view options;   // the options' descriptions, each "  --x  ...\n"; may be empty
};

// The project's version, set by the build.
std::string_view ProjectVersion();

// The exit status of a command line that cannot be carried out.
inline constexpr int USAGE_ERROR = 2;

// Writes one line on `err`: "NAME: WHAT; try NAME --help". Returns USAGE_ERROR.
int RefuseCommandLine(const ProgramInfo& program, std::string_view what, std::ostream& err);

// The refusal of an operand that no option takes: "unknown argument 'ARG'"
// by RefuseCommandLine. Returns USAGE_ERROR.
int RefuseOperand(const ProgramInfo& program, std::string_view operand, std::ostream& err);

// The operands of a command line: with --check (`check`) its files, every
// operand, at least one ("--check needs a file" otherwise); without, none
// may stand ("unknown argument 'ARG'"). Returns USAGE_ERROR after one line
// on `err` by RefuseCommandLine, else nullopt with `files` set.
std::optional<int> TakeOperands(const ProgramInfo& program, bool check,
                                const std::vector<std::string>& operands,
                                std::vector<std::string>& files, std::ostream& err);

// Called for each option found, with its code (the `val` of its table
// entry) and its argument (nullptr where it takes none). Returns the
// refusal text for a bad argument, or an empty string.
using OptionHandler = std::function<std::string(int code, const char* argument)>;

// Parses main's arguments with getopt_long against `options` (each with a
// `val` that is not 0, '?', ':', 'h' or 'V') and the short options of
// `short_options` (getopt's form, "o:"), with --help and --version
// added. Operands, and everything after "--", go to `operands`. Returns a
// status when the command line is finished with: 0 after --help or
// --version (written to `out`), USAGE_ERROR after an unknown option, a
// missing argument or a refusal of `handle` (one line on `err`). nullopt:
// the program goes on with what `handle` recorded.
std::optional<int> ParseCommandLine(const ProgramInfo& program, int argc, char** argv,
                                    std::span<const option> options, std::string_view short_options,
                                    const OptionHandler& handle, std::vector<std::string>& operands,
                                    std::ostream& out, std::ostream& err);

}  // namespace common
