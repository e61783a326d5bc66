#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace common {

// What a program says about itself on --help.
struct ProgramInfo {
  std::string_view name;     // "gridflow"
  std::string_view purpose;  // one line: what it computes
};

// The project's version, set by the build.
std::string_view ProjectVersion();

// Handles the command line before the program starts its dialog. `args` are
// the arguments after the program's name. No arguments: nullopt, the program
// runs as usual. "--help": usage on `out`, status 0. "--version": the name
// and the project version on `out`, status 0. Anything else: one line on
// `err`, status 2.
std::optional<int> HandleCommandLine(const ProgramInfo& program, std::span<const char* const> args,
                                     std::ostream& out, std::ostream& err);

// The same, from main's own arguments.
std::optional<int> HandleCommandLine(const ProgramInfo& program, int argc, char** argv,
                                     std::ostream& out, std::ostream& err);

}  // namespace common
