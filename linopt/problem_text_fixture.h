#pragma once

// For the tests: a problem given as the text of its data file.

#include <string>

#include "linopt/lp_problem.h"
#include "linopt/problem_reader.h"
#include "tests/fixture_file.h"

namespace linopt {

// Reads `text` as the data file of a problem into `problem`, as the program
// reads its file (through a fixture file named after `stem`). Returns what
// the reader wrote on the console: empty when the file was read, the
// failure report otherwise.
inline std::string ReadProblemText(const std::string& stem, const std::string& text,
                                   LpProblem& problem) {
  const testing_support::FixtureFile file(stem, text);
  return ReadProblemFileCaptured(file.name(), problem).console;
}

}  // namespace linopt
