/*
 * Puts findings in order, writes each as a line and sums them up. A FindingCounts is fed one
 * finding at a time through Count, and FindingSummary then words its totals with Counted.
 */
#include "common/diagnostics.h"

#include <algorithm>

namespace common {

namespace {

std::string_view SeverityWord(Severity severity) {
  switch (severity) {
    case Severity::kError:
      return "error";
    case Severity::kWarning:
      return "warning";
    case Severity::kNote:
      return "note";
  }
  return "error";
}

}  // namespace

void SortByLine(std::vector<Finding>& findings) {
  std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
    if (a.line == 0 || b.line == 0) return a.line != 0 && b.line == 0;
    return a.line < b.line;
  });
}

std::string Counted(int count, std::string_view noun) {
  std::string text = std::to_string(count) + " " + std::string(noun);
  // Zero takes the plural as well: "0 warnings".
  if (count != 1) text += "s";
  return text;
}

std::string Counted(int count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

void WriteFinding(std::ostream& out, std::string_view file, const Finding& finding) {
  out << file << ":";
  if (finding.line > 0) out << finding.line << ":";
  out << " " << SeverityWord(finding.severity) << ": " << finding.message << "\n";
}

void FindingCounts::Count(const Finding& finding) {
  if (finding.severity == Severity::kError) ++errors;
  if (finding.severity == Severity::kWarning) ++warnings;
}

std::string FindingSummary(std::string_view file, const FindingCounts& counts) {
  std::string text = std::string(file) + ": ";
  // A file with notes alone also ends here, since Count leaves both totals at 0.
  if (counts.errors == 0 && counts.warnings == 0) return text + "no problems found";
  if (counts.errors > 0) text += Counted(counts.errors, "error");
  if (counts.errors > 0 && counts.warnings > 0) text += ", ";
  if (counts.warnings > 0) text += Counted(counts.warnings, "warning");
  return text;
}

}  // namespace common
