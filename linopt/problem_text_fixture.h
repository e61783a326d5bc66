#pragma once

// For the tests: a problem given as the text of its data file.

#include <sstream>
#include <string>

#include "common/console.h"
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
  LpDataFile data_file;
  std::ostringstream screen;
  common::Console console(screen, false);
  const testing_support::FixtureFile file(stem, text);
  data_file.input_file_name = file.name();
  ReadProblemFile(data_file, problem, console);
  return screen.str();
}

}  // namespace linopt
