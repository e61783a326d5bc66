/*
 * Tells a power case's format from its first two lines, then gives those lines again to the reader
 * of that format, which fills the case. The path overload opens the file and wraps it in a line
 * source for the other one. Findings go to the caller's list on both paths.
 */
#include "cases/case_file.h"

#include "cases/case_lines.h"
#include "cases/cdf_case.h"
#include "cases/matpower_case.h"
#include "common/line_source.h"

namespace cases {

namespace {

common::Finding Failure(std::string message) {
  return {0, common::Severity::kError, std::move(message)};
}

const char* const NEITHER_FORMAT =
    "neither an IEEE Common Data Format file (a title card, then BUS DATA FOLLOWS) nor a "
    "MATPOWER case file (mpc.bus = [...])";

}  // namespace

bool ReadPowerCase(common::LineSource& source, PowerCase& out,
                   std::vector<common::Finding>& findings) {
  CaseLines lines(source, findings);
  common::SplitLine line;
  int count = 0;
  bool cdf = false;
  // Stops at two lines, as many as CaseLines keeps for Rewind; a one-line file leaves `cdf` false
  // and goes to the MATPOWER reader.
  while (count < 2 && lines.Next(line)) {
    ++count;
    cdf = count == 2 && line.text.starts_with("BUS DATA FOLLOWS");
  }
  if (lines.Failed()) return false;
  if (count == 0) {
    findings.push_back(Failure("empty file: not a case file"));
    return false;
  }
  lines.Rewind();
  if (cdf) return ReadCdfCase(lines, out, findings);
  bool not_matpower = false;
  if (ReadMatpowerCase(lines, out, findings, not_matpower)) return true;
  if (not_matpower) findings.push_back(Failure(NEITHER_FORMAT));
  return false;
}

bool ReadPowerCase(const std::string& path, PowerCase& out,
                   std::vector<common::Finding>& findings) {
  common::Finding failure;
  int fd = common::OpenTextFile(path, failure);
  if (fd < 0) {
    findings.push_back(failure);
    return false;
  }
  common::LineSource source(fd);
  return ReadPowerCase(source, out, findings);
}

}  // namespace cases
