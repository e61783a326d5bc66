// The checks of the fuzz targets: a failed invariant aborts with a report,
// and the report lines are checked against their layout.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Reports a failed invariant on standard error and aborts, so that the
// fuzzer keeps the input as a finding (and a replayed regression fails).
[[noreturn]] void Fail(std::string_view what, std::string_view detail = {});

// True when `text` ends with `suffix`.
bool EndsWith(std::string_view text, std::string_view suffix);

// Number of characters by which values written since the program started
// passed the width of their fields (counted by the wrapped number writer;
// 0 in targets that are not linked with it).
long FieldOverflow();
// The counter behind FieldOverflow, raised by the wrapped number writer.
extern long field_overflow_columns;

// Checks every line of `text`: none is longer than `limit` columns plus
// `allowed_excess` (what values too wide for their fields added). ANSI
// sequences and the bell take no column; a console message line (a file-error
// report, the printer's failure line, a run's stop line) is not a report line
// and is skipped.
// A last line without its line end is checked too.
void CheckLineLengths(std::string_view text, std::size_t limit, long allowed_excess,
                      std::string_view where);

// Checks the report lines written since the previous call (the new console
// and spool text) against `limit`, allowing what fields overflowed since the
// call before (a line may have begun before the previous check).
class TextLineCheck {
 public:
  // On a terminal the typed answer's Enter ends the console's row, so the
  // console text of one check does not continue the line of the last.
  TextLineCheck(std::size_t limit, bool terminal) : limit_(limit), terminal_(terminal) {}
  void Check(std::string_view console, std::string_view spool);

 private:
  std::size_t limit_;
  bool terminal_;
  long overflow_before_previous_ = 0;
  long overflow_at_previous_ = 0;
  std::string console_partial_, spool_partial_;
};

// Reads the number at the start of `token` ("Inf", "-Inf", "NaN" included);
// false when there is none.
bool ParseNumber(std::string_view token, double& value);

// The blank-separated words of `line`.
std::vector<std::string_view> Words(std::string_view line);

// The lines of `text` (line ends removed).
std::vector<std::string_view> Lines(std::string_view text);

}  // namespace fuzz
