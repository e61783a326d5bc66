#include "linopt/question_dialog.h"

#include "common/console.h"
#include "common/keyboard.h"
#include "common/short_string.h"
#include "linopt/problem_echo.h"
#include "linopt/problem_reader.h"

namespace linopt {

void ReadProblem(LpProblem& lp, common::Console& console, common::Keyboard& keyboard,
                 std::ostream& printer) {
  lp.diag_output = false;
  console.out << " DO YOU WANT DIAGNOSTIC OUTPUT ? (Y or N) ";
  lp.input_char = keyboard.ReadChar();
  lp.diag_output = common::IsYes(lp.input_char);
  console.EndLine();

  lp.to_printer = false;
  console.out << " DO YOU WANT OUTPUT ON PRINTER? (Y or N) ";
  lp.input_char = keyboard.ReadChar();
  lp.to_printer = common::IsYes(lp.input_char);
  console.EndLine();

  lp.file_line = 0;
  console.out << " ENTER NAME OF INPUT DATA FILE :";
  lp.input_file_name = keyboard.ReadLine(common::FILE_NAME_LENGTH);

  ReadProblemFile(lp, console);
  if (lp.io.io_failed) return;

  std::ostream& out = lp.to_printer ? printer : console.out;
  PrintProblemHeader(out, lp);
  if (lp.diag_output) EchoProblem(out, lp);
}

}  // namespace linopt
