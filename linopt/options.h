#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "linopt/dual_simplex.h"

namespace linopt {

struct LinoptState;

// What the command line asks the program to do.
enum class Mode {
  kDialog,     // no arguments: the dialog at the prompt
  kImport,     // --import MODEL.mps: an MPS model converted to a data file
  kExportMps,  // --export-mps FILE.dat: a data file's problem as free MPS
  kCheck,      // --check FILE...: report on data files, no dialog
};

// The range of --iteration-limit; without it the limit is LP_ITERATION_LIMIT.
inline constexpr int MIN_ITERATION_LIMIT = 1;
inline constexpr int MAX_ITERATION_LIMIT = 10000;

// The command line, parsed.
struct Options {
  Mode mode = Mode::kDialog;
  std::string input_file;          // the file of --import or --export-mps
  std::string output_file;         // -o FILE: where a conversion goes; empty: standard output
  std::vector<std::string> files;  // the operands of --check ("-": standard input)
  bool duals = false;              // --duals: the shadow prices after the report
  int iteration_limit = LP_ITERATION_LIMIT;  // --iteration-limit N
};

// Parses main's arguments into `options`. Returns the exit status when the
// command line is finished with (--help or --version: 0, written to `out`;
// misuse: 2, one line on `err`), or nullopt when the program goes on to
// carry out `options`.
std::optional<int> ParseOptions(int argc, char** argv, Options& options, std::ostream& out,
                                std::ostream& err);

// Sets what the command line asks of a dialog's runs (--duals,
// --iteration-limit) in the session's state `st`.
void ApplyRunOptions(const Options& options, LinoptState& st);

}  // namespace linopt
