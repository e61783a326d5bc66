#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// How much a finding about a file matters, as compilers rank them.
enum class Severity { kError, kWarning, kNote };

// One finding about a file: its line (from 1; 0 where it has none), its
// severity and a plain-English message.
struct Finding {
  int line = 0;
  Severity severity = Severity::kError;
  std::string message;
};

// Writes `finding` as one line, the form compilers and editors read:
// "FILE:LINE: error: MESSAGE" ("warning", "note"; no "LINE:" when line is 0).
void WriteFinding(std::ostream& out, std::string_view file, const Finding& finding);

// Puts findings in the order of their lines, those on one line in the order
// found; findings about the whole file (line 0) come last, in their order.
void SortByLine(std::vector<Finding>& findings);

// "1 error", "2 errors": the count and the noun, plural with an s.
std::string Counted(int count, std::string_view noun);
// "1 branch", "2 branches": the count and the noun's own singular or plural.
std::string Counted(int count, std::string_view one, std::string_view many);

// The errors and warnings found in one file (notes are not counted).
struct FindingCounts {
  int errors = 0;
  int warnings = 0;
  void Count(const Finding& finding);
};

// The closing line of a file's findings, without its line end:
// "FILE: 2 errors, 1 warning", "FILE: 1 error", or "FILE: no problems found".
std::string FindingSummary(std::string_view file, const FindingCounts& counts);

}  // namespace common
