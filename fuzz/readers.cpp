/*
 * Checks the status, console text and values a data-file reader leaves, calling Fail at the first
 * broken rule.
 */
#include "fuzz/readers.h"

#include <cmath>
#include <cstdlib>

#include "common/line_source.h"
#include "fuzz/harness.h"

namespace fuzz {

void RequireReadValue(common::Real value, std::string_view what) {
  // A NaN compares false with LARGEST_REAL, so isfinite is needed to catch it.
  if (!std::isfinite(value) || std::fabs(value) > LARGEST_REAL) {
    Fail("an accepted file holds " + std::string(what) + " = " + std::to_string(value));
  }
}

void CheckReadReport(const common::IoStatus& io, const std::string& console, int last_line) {
  constexpr std::string_view REPORT = " error on line ";
  std::size_t at = console.find(REPORT);
  if (!io.io_failed) {
    if (at != std::string::npos) Fail("an accepted file has an error report", console);
    return;
  }
  // Everything below needs a real position, so Fail must not return here.
  if (at == std::string::npos) Fail("a failed read has no error report", console);
  if (console.find(REPORT, at + 1) != std::string::npos) {
    Fail("a failed read has two error reports", console);
  }
  // strtol gives 0 when no digits follow the mark, so the range check also rejects a missing
  // number.
  long line = std::strtol(console.c_str() + at + REPORT.size(), nullptr, 10);
  if (line < 1 || line > last_line) {
    Fail("the error report names line " + std::to_string(line) + " of a file of " +
             std::to_string(last_line) + " lines",
         console);
  }
  if (console.find(" of input file ", at) == std::string::npos) {
    Fail("the error report does not end as it should", console);
  }
}

int LineCount(std::string_view data) {
  common::LineSource source(data);
  common::SplitLine line;
  // Next does the counting; the loop only drains the source.
  while (source.Next(line)) {
  }
  return source.LinesRead();
}

}  // namespace fuzz
