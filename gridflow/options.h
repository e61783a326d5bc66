#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "gridflow/contingency_tool.h"
#include "gridflow/solve_tool.h"

namespace gridflow {

// What the command line asks the program to do.
enum class Mode {
  kDialog,         // no arguments: the dialog at the prompt
  kCheck,          // --check FILE...: findings about data files, no dialog
  kImport,         // --import CASE [-o OUT]: a case file converted to a network data file
  kSolve,          // --solve CASE [options]: the full network model solved
  kContingencies,  // --contingencies CASE [options]: N-1 screening
};

// The command line, parsed.
struct Options {
  Mode mode = Mode::kDialog;
  std::vector<std::string> files;  // --check: the data files, "-" for standard input
  std::string import_case;         // --import CASE
  std::string output_file;         // -o FILE; empty: standard output
  SolveRequest solve;              // --solve CASE and its options
  ContingencyRequest contingencies;
};

// Parses main's arguments into `options`. Returns the exit status when the
// command line is finished with (--help or --version: 0, written to `out`;
// misuse: 2, one line on `err`), or nullopt when the program goes on to
// carry out `options`.
std::optional<int> ParseOptions(int argc, char** argv, Options& options, std::ostream& out,
                                std::ostream& err);

}  // namespace gridflow
