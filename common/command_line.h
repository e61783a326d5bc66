#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// How an option takes its argument.
enum class ArgumentKind {
  kNone,      // none: a switch (--duals)
  kValue,     // one, which the program's handler checks (--iteration-limit N)
  kFile,      // one, a file or folder name; an empty one is refused (-o FILE)
  kOperands,  // none of its own: it takes the operands, at least one (--check FILE...)
};

// What an option does to the program's mode.
enum class OptionRole {
  kTool,      // picks a tool mode (--import CASE); one tool option at most
  kAlone,     // picks a tool mode that takes no other option (--check)
  kModifier,  // changes what the dialog or a tool does (-o, --duals)
};

// One entry of a program's option table, which drives both getopt_long and
// the --help text. Written with designated initializers; what is left out
// is a switch that goes with the dialog.
struct OptionEntry {
  std::string_view long_name{};  // "iteration-limit", without the dashes; a string literal
  char short_name = 0;           // 'o', or 0 for none
  std::string_view argument{};   // its name in --help ("N", "FILE..."); empty for a switch
  std::string_view help{};       // the --help description; each "\n" begins a continued line
  int code = 0;                  // what the program's handler is given for it; not 0
  ArgumentKind kind = ArgumentKind::kNone;
  OptionRole role = OptionRole::kModifier;
  // A modifier: the long names of the tool options it goes with, separated
  // by blanks ("import export-mps"); empty: it goes with the dialog only.
  std::string_view goes_with{};
};

// What a program says about itself on --help and --version.
struct ProgramInfo {
  std::string_view name;      // "gridflow"
  std::string_view purpose;   // one line: what it computes
  std::string_view synopsis;  // further usage lines, each "       NAME ...\n"; may be empty
  std::span<const OptionEntry> options;  // its option table; --help and --version are added
};

// The project's version, set by the build.
std::string_view ProjectVersion();

// The exit status of a command line that cannot be carried out.
inline constexpr int USAGE_ERROR = 2;

// Writes one line on `err`: "NAME: WHAT; try NAME --help". Returns USAGE_ERROR.
int RefuseCommandLine(const ProgramInfo& program, std::string_view what, std::ostream& err);

// Called for each option found, in order, with its entry's code and its
// argument (nullptr where it takes none). Returns the refusal text for a bad
// argument ("--iteration-limit takes ..."), or an empty string.
using OptionHandler = std::function<std::string(int code, const char* argument)>;

// A command line that the program goes on to carry out.
struct CommandLine {
  int tool = 0;                       // the code of the tool option given; 0: the dialog
  std::vector<std::string> operands;  // the operands, taken by a kOperands tool (--check)
};

// Parses main's arguments with getopt_long against `program.options`, with
// --help and --version added; options and operands may stand in any order,
// "--" ends the options, and a long option may be abbreviated. Each option
// goes to `handle`. Returns a status when the command line is finished with:
// 0 after --help or --version (written to `out`), USAGE_ERROR after one line
// on `err` for an unknown option, a missing or empty file argument, a
// refusal of `handle`, an option that goes alone given with others, two tool
// options, operands where no option takes them or a kOperands tool without
// them, or a modifier without the tool it goes with. nullopt: the program
// goes on with `line` and what `handle` recorded.
std::optional<int> ParseCommandLine(const ProgramInfo& program, int argc, char** argv,
                                    const OptionHandler& handle, CommandLine& line,
                                    std::ostream& out, std::ostream& err);

}  // namespace common
