#include "linopt/problem_reader.h"

#include <string>

#include "common/console.h"
#include "common/short_string.h"
#include "common/text_reader.h"
#include "common/title_lines.h"

namespace linopt {

namespace {

bool ValidConstraintType(char type) { return type == '<' || type == '=' || type == '>'; }

void ClearTables(LpProblem& lp) {
  for (int j = 1; j <= MAX_COLUMNS; ++j) {
    lp.x_max[j] = 0;
    lp.x_min[j] = 0;
    lp.x_val[j] = 0;
    lp.cost[j] = 0;
    lp.basic_row[j] = 0;
    lp.eq_logical[j] = false;
  }
  for (int i = 1; i <= MAX_ROWS; ++i) {
    lp.rhs[i] = 0;
    lp.tableau[i].fill(0);
  }
  lp.iteration = 0;
}

// Record 3, with the counts the tables cannot hold turned away.
bool ReadCounts(LpProblem& lp, common::TextReader& file, common::Console& console) {
  ++lp.file_line;
  lp.var_count = file.ReadInteger();
  lp.constraint_count = file.ReadInteger();
  file.SkipLine();
  if (common::IoErrorReported(lp.io, lp.file_line, console)) return false;
  const int n = lp.var_count;
  const int m = lp.constraint_count;
  if (n < 0 || m < 0) {
    common::IoRefusalReport(lp.io, lp.file_line, console,
                            "Negative number of variables or constraints");
    return false;
  }
  if (m > MAX_ROWS) {
    common::IoRefusalReport(lp.io, lp.file_line, console,
                            "Too many constraints: at most " + std::to_string(MAX_ROWS));
    return false;
  }
  if (n + m > MAX_COLUMNS) {
    common::IoRefusalReport(
        lp.io, lp.file_line, console,
        "Too many variables and constraints: at most " + std::to_string(MAX_COLUMNS) + " together");
    return false;
  }
  return true;
}

bool ReadConstraint(LpProblem& lp, int i, common::TextReader& file, common::Console& console) {
  ++lp.file_line;
  for (int j = 1; j <= lp.var_count; ++j) {
    lp.tableau[i][j] = file.ReadReal();
    if (common::IoErrorReported(lp.io, lp.file_line, console)) return false;
  }
  // The type character stands after the last coefficient, on its line.
  do {
    lp.input_char = file.ReadChar();
    if (common::IoErrorReported(lp.io, lp.file_line, console)) return false;
  } while (lp.input_char == ' ');
  lp.con_type[i] = lp.input_char;
  if (!ValidConstraintType(lp.con_type[i])) {
    common::IoRefusalReport(lp.io, lp.file_line, console, "Constraint type must be <, = or >");
    return false;
  }
  lp.rhs[i] = file.ReadReal();
  file.SkipLine();
  return !common::IoErrorReported(lp.io, lp.file_line, console);
}

}  // namespace

void ReadProblemFile(LpProblem& lp, common::Console& console) {
  common::TextReader file(lp.io);
  lp.file_line = 0;
  file.Name(lp.input_file_name);
  if (common::IoErrorReported(lp.io, lp.file_line, console)) return;
  file.Open();
  if (common::IoErrorReported(lp.io, lp.file_line, console)) return;

  ClearTables(lp);

  if (common::ReadTitleLines(file, lp.io, lp.file_line, console, lp.title1, lp.title2)) return;

  if (!ReadCounts(lp, file, console)) return;
  const int n = lp.var_count;
  const int m = lp.constraint_count;

  // The last cost is read apart from the others: the check after it comes
  // only once its line has been passed.
  ++lp.file_line;
  for (int j = 1; j < n; ++j) {
    lp.cost[j] = file.ReadReal();
    if (common::IoErrorReported(lp.io, lp.file_line, console)) return;
  }
  if (n >= 1) lp.cost[n] = file.ReadReal();
  file.SkipLine();
  if (common::IoErrorReported(lp.io, lp.file_line, console)) return;

  ++lp.file_line;
  lp.obj_const = file.ReadReal();
  file.SkipLine();
  if (common::IoErrorReported(lp.io, lp.file_line, console)) return;

  for (int i = 1; i <= m; ++i) {
    if (!ReadConstraint(lp, i, file, console)) return;
  }

  for (int i = 1; i <= m; ++i) {
    lp.orig_rhs[i] = lp.rhs[i];
    for (int j = 1; j <= n; ++j) lp.orig_a[i][j] = lp.tableau[i][j];
  }

  for (int j = 1; j <= n; ++j) {
    ++lp.file_line;
    file.ReadInteger();  // the variable's number: records are taken in file order
    lp.x_min[j] = file.ReadReal();
    lp.x_max[j] = file.ReadReal();
    // Bounds that cross leave no value to report; a failed read is reported
    // by the record's check instead.
    if (lp.io.pending == 0 && lp.x_min[j] > lp.x_max[j]) {
      common::IoRefusalReport(lp.io, lp.file_line, console, "XMIN must not be above XMAX");
      return;
    }
    lp.var_desc[j] = file.ReadString(DESCRIPTION_LENGTH);
    file.SkipLine();
    if (common::IoErrorReported(lp.io, lp.file_line, console)) return;
  }

  file.Close();
  common::IoErrorReport(lp.io, lp.file_line, console);
}

}  // namespace linopt
