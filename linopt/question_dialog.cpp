/*
 * Asks the questions, reads the named file into st.problem and prints the header and optional
 * echo. The answers stay in st for the steps that follow, and a refused name or failed read
 * returns before any report output.
 */
#include "linopt/question_dialog.h"

#include "common/console.h"
#include "common/file_name.h"
#include "common/keyboard.h"
#include "linopt/problem_echo.h"
#include "linopt/problem_reader.h"

namespace linopt {

void ReadProblem(LinoptState& st, common::Console& console, common::Keyboard& keyboard,
                 std::ostream& printer) {
  st.diag_output = false;
  console.out << " DO YOU WANT DIAGNOSTIC OUTPUT ? (Y or N) ";
  st.diag_output = common::IsYes(keyboard.ReadChar());
  console.EndLine();

  st.to_printer = false;
  console.out << " DO YOU WANT OUTPUT ON PRINTER? (Y or N) ";
  st.to_printer = common::IsYes(keyboard.ReadChar());
  console.EndLine();

  // A refused name returns before the reader runs, so the record number is reset here.
  st.data_file.file_line = 0;
  console.out << " ENTER NAME OF INPUT DATA FILE :";
  st.data_file.input_file_name = common::ReadFileName(keyboard);
  if (common::FileNameRefused(st.data_file.input_file_name, st.data_file.io, console)) return;

  ReadProblemFile(st.data_file, st.problem, console);
  if (st.data_file.io.io_failed) return;

  // The same choice is made again in RunSession for the rest of the report.
  std::ostream& out = st.to_printer ? printer : console.out;
  PrintProblemHeader(out, st.data_file.input_file_name, st.problem);
  if (st.diag_output) EchoProblem(out, st.problem);
}

}  // namespace linopt
