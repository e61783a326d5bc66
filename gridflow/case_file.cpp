/*
 * Loads a power case from a text file, choosing the parser by what the lines say. ReadPowerCase
 * reads the whole file into lines, DetectCaseFormat names the format, and the matching parser
 * fills the case and adds its own findings. A file that cannot be read or recognised ends as a
 * finding and a false result.
 */
#include "gridflow/case_file.h"

#include <string_view>

#include "common/blank.h"
#include "common/file_input.h"
#include "gridflow/cdf_case.h"
#include "gridflow/matpower_case.h"

namespace gridflow {

namespace {

common::Finding Failure(int line, std::string message) {
  return {line, common::Severity::kError, std::move(message)};
}

std::string_view LeftTrimmed(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && common::IsBlank(text[i])) ++i;
  return text.substr(i);
}

}  // namespace

CaseFormat DetectCaseFormat(const std::vector<std::string>& lines) {
  // The size test comes first because the second line is indexed. That line is compared untrimmed,
  // so a leading blank rules CDF out.
  if (lines.size() >= 2 && lines[1].starts_with("BUS DATA FOLLOWS")) return CaseFormat::kCdf;
  for (const std::string& line : lines) {
    std::string_view text = LeftTrimmed(line);
    if (text.empty() || text.front() == '%') continue;
    // The word must end after its 8 letters: "function mpc = ring" passes, "functional" does not.
    bool function = text.starts_with("function") &&
                    (text.size() == 8 || text[8] == ' ' || text[8] == '\t' || text[8] == '[');
    if (function || text.starts_with("mpc.")) return CaseFormat::kMatpower;
    // The first line with content decides alone.
    break;
  }
  return CaseFormat::kUnknown;
}

bool ReadPowerCase(const std::string& path, PowerCase& out,
                   std::vector<common::Finding>& findings) {
  std::vector<std::string> lines;
  common::Finding failure;
  if (!common::ReadTextFileLines(path, MAX_CASE_FILE_BYTES, lines, failure)) {
    findings.push_back(failure);
    return false;
  }
  switch (DetectCaseFormat(lines)) {
    case CaseFormat::kCdf:
      return ParseCdfCase(lines, out, findings);
    case CaseFormat::kMatpower:
      return ParseMatpowerCase(lines, out, findings);
    case CaseFormat::kUnknown:
      break;
  }
  findings.push_back(
      Failure(0, lines.empty() ? "empty file: not a case file"
                               : "neither an IEEE Common Data Format file (a title card, then "
                                 "BUS DATA FOLLOWS) nor a MATPOWER case file (mpc.bus = [...])"));
  return false;
}

}  // namespace gridflow
