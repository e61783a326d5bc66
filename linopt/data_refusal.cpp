/*
 * Writes a two-line refusal through the console and raises the flag that a failed read leaves, so
 * one check in the caller covers both.
 */
#include "linopt/data_refusal.h"

#include "common/console.h"

void RefuseData(IoStatus& io, int line, std::string_view problem, Console& console) {
  io.io_failed = true;
  if (console.IsTerminal()) {
    console.MoveTo(24, 1);
    console.ClearToEndOfRow();
  } else if (!console.AtLineStart()) {
    console.EndLine();
  }
  console.Bell();
  console.out << problem;
  console.EndLine();
  console.out << " error on line " << line << " of input file ";
  console.EndLine();
}
