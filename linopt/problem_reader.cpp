/*
 * Reads a problem file into an LpProblem, record by record, and reports the first failure on the
 * console. A read that fails leaves a pending error, which IoErrorReported turns into a message at
 * fixed points; values the reader itself turns down go through IoRefusalReport. file_line counts
 * records, is raised before each one is read, and so names the failing record afterwards. The
 * helpers for counts, constraints and variables return false once something has been reported, and
 * ReadProblemFile then returns at once. ReadProblemFileCaptured runs the same read with the
 * console text kept in a string.
 */
#include "linopt/problem_reader.h"

#include <sstream>
#include <string>

#include "common/console.h"
#include "common/short_string.h"
#include "common/text_reader.h"
#include "common/title_lines.h"

namespace linopt {

namespace {

// Walk::Type in the layout walk tests the same three characters, so a change to the set belongs in
// both places.
bool ValidConstraintType(char type) { return type == '<' || type == '=' || type == '>'; }

// Record 3, with the counts the tables cannot hold turned away.
bool ReadCounts(LpDataFile& file, LpProblem& problem, common::TextReader& reader,
                common::Console& console) {
  ++file.file_line;
  problem.var_count = reader.ReadInteger();
  problem.constraint_count = reader.ReadInteger();
  reader.SkipLine();
  // The read error is checked before the counts are looked at, because a failed read leaves no
  // count worth judging.
  if (common::IoErrorReported(file.io, file.file_line, console)) return false;
  const int n = problem.var_count;
  const int m = problem.constraint_count;
  if (n < 0 || m < 0) {
    common::IoRefusalReport(file.io, file.file_line, console,
                            "Negative number of variables or constraints");
    return false;
  }
  // The tables are indexed from 1 up to these counts, so nothing may be stored in them before the
  // limits have been passed.
  if (m > MAX_ROWS) {
    common::IoRefusalReport(file.io, file.file_line, console,
                            "Too many constraints: at most " + std::to_string(MAX_ROWS));
    return false;
  }
  if (n + m > MAX_COLUMNS) {
    common::IoRefusalReport(
        file.io, file.file_line, console,
        "Too many variables and constraints: at most " + std::to_string(MAX_COLUMNS) + " together");
    return false;
  }
  return true;
}

bool ReadConstraint(LpDataFile& file, LpProblem& problem, int i, common::TextReader& reader,
                    common::Console& console) {
  ++file.file_line;
  for (int j = 1; j <= problem.var_count; ++j) {
    problem.orig_a[i][j] = reader.ReadReal();
    // Checking after each coefficient keeps the type loop from starting on a record that has
    // already failed.
    if (common::IoErrorReported(file.io, file.file_line, console)) return false;
  }
  // The type character stands after the last coefficient, on its line.
  char type = ' ';
  do {
    type = reader.ReadChar();
    // The check sits inside the loop so that a failed read ends it, whatever character came back.
    if (common::IoErrorReported(file.io, file.file_line, console)) return false;
  } while (type == ' ');
  // The type is stored before it is tested, so a refused file leaves its last character in the
  // problem.
  problem.con_type[i] = type;
  if (!ValidConstraintType(type)) {
    common::IoRefusalReport(file.io, file.file_line, console, "Constraint type must be <, = or >");
    return false;
  }
  problem.orig_rhs[i] = reader.ReadReal();
  reader.SkipLine();
  return !common::IoErrorReported(file.io, file.file_line, console);
}

bool ReadVariable(LpDataFile& file, LpProblem& problem, int j, common::TextReader& reader,
                  common::Console& console) {
  ++file.file_line;
  reader.ReadInteger();  // the variable's number: records are taken in file order
  problem.x_min[j] = reader.ReadReal();
  problem.x_max[j] = reader.ReadReal();
  // Bounds that cross leave no value to report; a failed read is reported
  // by the record's check instead.
  if (file.io.pending == 0 && problem.x_min[j] > problem.x_max[j]) {
    common::IoRefusalReport(file.io, file.file_line, console, "XMIN must not be above XMAX");
    return false;
  }
  problem.var_desc[j] = reader.ReadString(DESCRIPTION_LENGTH);
  reader.SkipLine();
  // One check covers the number, both bounds and the description, as a pending error lasts until
  // it is reported.
  return !common::IoErrorReported(file.io, file.file_line, console);
}

}  // namespace

void ReadProblemFile(LpDataFile& file, LpProblem& problem, common::Console& console) {
  common::TextReader reader(file.io);
  // Failures on the name or on opening are reported with record 0, which tells them apart from
  // failures inside the file.
  file.file_line = 0;
  reader.Name(file.input_file_name);
  if (common::IoErrorReported(file.io, file.file_line, console)) return;
  reader.Open();
  if (common::IoErrorReported(file.io, file.file_line, console)) return;

  // The old contents are cleared only after the file has opened; a file that cannot be opened
  // leaves `problem` as it was.
  problem = LpProblem{};
  // Unlike the helpers in this file, ReadTitleLines returns true on failure.
  if (common::ReadTitleLines(reader, file.io, file.file_line, console, problem.title1,
                             problem.title2)) {
    return;
  }
  if (!ReadCounts(file, problem, reader, console)) return;
  const int n = problem.var_count;
  const int m = problem.constraint_count;

  // The last cost is read apart from the others: the check after it comes
  // only once its line has been passed.
  ++file.file_line;
  for (int j = 1; j < n; ++j) {
    problem.cost[j] = reader.ReadReal();
    if (common::IoErrorReported(file.io, file.file_line, console)) return;
  }
  // With n = 0 no cost is read, but the cost record is still counted and its line skipped.
  if (n >= 1) problem.cost[n] = reader.ReadReal();
  reader.SkipLine();
  if (common::IoErrorReported(file.io, file.file_line, console)) return;

  ++file.file_line;
  problem.obj_const = reader.ReadReal();
  reader.SkipLine();
  if (common::IoErrorReported(file.io, file.file_line, console)) return;

  for (int i = 1; i <= m; ++i) {
    if (!ReadConstraint(file, problem, i, reader, console)) return;
  }
  for (int j = 1; j <= n; ++j) {
    if (!ReadVariable(file, problem, j, reader, console)) return;
  }

  reader.Close();
  // Closing can fail too, and this reports it; nothing is left to return from.
  common::IoErrorReport(file.io, file.file_line, console);
}

CapturedRead ReadProblemFileCaptured(const std::string& path, LpProblem& problem) {
  LpDataFile file;
  file.input_file_name = path;
  std::ostringstream screen;
  common::Console console(screen, false);
  ReadProblemFile(file, problem, console);
  // The flag, the record count and the text are taken after the read, so on failure the count is
  // that of the record it stopped in.
  return {file.io.io_failed, file.file_line, screen.str()};
}

}  // namespace linopt
