#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace opsched {

// What the command line asks the program to do.
enum class Mode {
  kDialog,  // no arguments: the dialog at the prompt
  kCheck,   // --check FILE...: report on data files, no dialog
};

// The command line, parsed.
struct Options {
  Mode mode = Mode::kDialog;
  std::vector<std::string> files;  // the operands of --check ("-": standard input)
};

// Parses main's arguments into `options`. Returns the exit status when the
// command line is finished with (--help or --version: 0, written to `out`;
// misuse: 2, one line on `err`), or nullopt when the program goes on to
// carry out `options`.
std::optional<int> ParseOptions(int argc, char** argv, Options& options, std::ostream& out,
                                std::ostream& err);

}  // namespace opsched
