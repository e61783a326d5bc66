#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "common/diagnostics.h"

namespace common {

// The operand that names standard input, and the name its findings carry.
inline constexpr const char* STDIN_OPERAND = "-";
inline constexpr const char* STDIN_NAME = "<stdin>";

// Checks one data file, read from `path`, and gives its findings in the
// order they are to be written.
using FileCheck = std::function<std::vector<Finding>(const std::string& path)>;

// The --check tool mode: for every operand, in order, the findings of
// `check` one a line on `out`, then the file's summary line. "-" is
// standard input. Standard input, a pipe, a device or a file of size 0 (the
// system's files in /proc have content all the same) is read once into an
// anonymous in-memory file (at most 64 MiB, else one error), so that the
// reader and the layout pass of a check both read it from the start, and
// a FIFO without a writer reads as empty instead of waiting; one that
// fails to be read is one error, "the file cannot be read (REASON)". Returns 0
// when no file has an error, else 1 (also when `out` fails).
int RunFileChecks(const std::vector<std::string>& operands, std::ostream& out,
                  const FileCheck& check);

}  // namespace common
