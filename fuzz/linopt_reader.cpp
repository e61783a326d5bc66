// linopt's data-file reader alone: the input is the problem file. An
// accepted file fits the tables, has a valid type on every constraint and
// holds finite values and bounds that do not cross; a refused one has one
// error report.
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/harness.h"
#include "fuzz/readers.h"
#include "linopt/lp_problem.h"
#include "linopt/problem_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace linopt;
  fuzz::ReaderInput input(data, size);
  const std::string& file = input.file;
  common::Console& console = input.console;
  auto problem = std::make_unique<LpProblem>();
  LpDataFile data_file;
  data_file.input_file_name = std::string(fuzz::DATA_FILE_NAME);
  ReadProblemFile(data_file, *problem, console);
  // With no variables the cost record has no item: at the end of the file
  // it is passed over, and the constant's record after it is the one named.
  fuzz::CheckReadReport(data_file.io, input.sink.text(), fuzz::LineCount(file) + 2);
  if (data_file.io.io_failed) return 0;

  const int n = problem->var_count, m = problem->constraint_count;
  if (n < 0 || m < 0 || m > MAX_ROWS || n + m > MAX_COLUMNS) {
    fuzz::Fail("an accepted file does not fit the tables", input.sink.text());
  }
  fuzz::RequireReadValue(problem->obj_const, "the objective constant");
  for (int j = 1; j <= n; ++j) {
    for (Real v : {problem->cost[j], problem->x_min[j], problem->x_max[j]}) {
      fuzz::RequireReadValue(v, "a column");
    }
    if (problem->x_min[j] > problem->x_max[j]) fuzz::Fail("accepted bounds that cross");
    if (problem->var_desc[j].size() > static_cast<std::size_t>(DESCRIPTION_LENGTH)) {
      fuzz::Fail("a description is longer than its field");
    }
  }
  for (int i = 1; i <= m; ++i) {
    char type = problem->con_type[i];
    if (type != '<' && type != '=' && type != '>') fuzz::Fail("an accepted constraint type");
    fuzz::RequireReadValue(problem->orig_rhs[i], "a right-hand side");
    for (int j = 1; j <= n; ++j) fuzz::RequireReadValue(problem->orig_a[i][j], "a coefficient");
  }
  return 0;
}
