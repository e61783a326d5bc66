/*
 * Sets the failure flag, then prints a two-line message, first ending a half-written line when
 * output is not a terminal so that the message starts on a line of its own.
 */
#include "opsched/data_refusal.h"

#include <ostream>

#include "common/console.h"

namespace {
// Row of the screen that holds the file-error messages.
constexpr int ERROR_ROW = 24;
}  // namespace

void ReportRefusedData(IoStatus& io, int line, std::string_view problem, Console& console) {
  io.io_failed = true;
  console.MoveTo(ERROR_ROW, 1);
  console.ClearToEndOfRow();
  if (!console.IsTerminal() && !console.AtLineStart()) console.EndLine();
  console.Bell();
  console.out << problem;
  console.EndLine();
  console.out << " error on line " << line << " of input file ";
  console.EndLine();
}
