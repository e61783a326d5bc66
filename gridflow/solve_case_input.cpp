#include "gridflow/solve_case_input.h"

#include <memory>
#include <sstream>

#include "cases/case_file.h"
#include "common/console.h"
#include "common/line_source.h"
#include "common/reader_message.h"
#include "gridflow/network_data.h"
#include "gridflow/solve_network_file.h"

namespace gridflow {

namespace {

// The lines that tell the format: the first two, and on to the first line
// that is neither blank nor a % comment. Empty when the file cannot be read.
std::vector<std::string> HeadLines(const std::string& path) {
  std::vector<std::string> head;
  const int fd = common::OpenForReading(path);
  if (fd < 0) return head;
  common::LineSource source(fd);
  common::SplitLine line;
  while (source.Next(line)) {
    head.emplace_back(line.text);
    const auto start = line.text.find_first_not_of(" \t");
    const bool comment = start == std::string_view::npos || line.text[start] == '%';
    if (head.size() >= 2 && !comment) break;
  }
  return head;
}

// Whether the head of a file is a case of the field's formats, by the rule
// of the case reader: IEEE CDF when its second line begins "BUS DATA
// FOLLOWS", MATPOWER when its first statement begins "function" or "mpc.".
bool IsFieldCase(const std::vector<std::string>& head) {
  if (head.size() >= 2 && head[1].starts_with("BUS DATA FOLLOWS")) return true;
  for (const std::string& line : head) {
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '%') continue;
    return line.compare(start, 8, "function") == 0 || line.compare(start, 4, "mpc.") == 0;
  }
  return false;
}

}  // namespace

bool ReadSolveCase(const std::string& path, cases::PowerCase& out,
                   std::vector<common::Finding>& findings) {
  if (IsFieldCase(HeadLines(path))) return cases::ReadPowerCase(path, out, findings);
  auto net = std::make_unique<Network>();  // too large for the stack
  auto records = std::make_unique<BranchRecords>();
  if (std::optional<common::Finding> refusal = ReadNetworkFileQuietly(path, *net, *records)) {
    findings.push_back(*std::move(refusal));
    return false;
  }
  out = NetworkFileCase(*net, *records);
  return true;
}

}  // namespace gridflow
