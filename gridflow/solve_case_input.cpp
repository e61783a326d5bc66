#include "gridflow/solve_case_input.h"

#include <memory>
#include <sstream>

#include "common/console.h"
#include "common/line_source.h"
#include "common/reader_message.h"
#include "gridflow/case_file.h"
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

// The case of the field's formats, read by the reader of --import. That
// reader keeps no voltages, so the case starts from 1 pu at angle 0.
bool ReadFieldCase(const std::string& path, cases::PowerCase& out,
                   std::vector<common::Finding>& findings) {
  PowerCase read;
  if (!ReadPowerCase(path, read, findings)) return false;
  out.format = read.format;
  out.title = read.title;
  out.base_mva = read.base_mva;
  out.base_line = read.base_line;
  for (const CaseBus& b : read.buses) {
    cases::CaseBus bus;
    bus.line = b.line;
    bus.number = b.number;
    bus.name = b.name;
    bus.type = static_cast<cases::CaseBusType>(b.type);
    bus.p_load = b.p_load;
    bus.q_load = b.q_load;
    bus.g_shunt = b.g_shunt;
    bus.b_shunt = b.b_shunt;
    bus.has_v_limits = b.has_v_limits;
    bus.v_min = b.v_min;
    bus.v_max = b.v_max;
    out.buses.push_back(bus);
  }
  for (const CaseGenerator& g : read.generators) {
    cases::CaseGenerator gen;
    gen.line = g.line;
    gen.bus = g.bus;
    gen.p = g.p;
    gen.q = g.q;
    gen.q_max = g.q_max;
    gen.q_min = g.q_min;
    gen.v_set = g.v_set;
    gen.in_service = g.in_service;
    out.generators.push_back(gen);
  }
  for (const CaseBranch& b : read.branches) {
    cases::CaseBranch branch;
    branch.line = b.line;
    branch.from_bus = b.from_bus;
    branch.to_bus = b.to_bus;
    branch.r = b.r;
    branch.x = b.x;
    branch.b = b.b;
    branch.rate_a = b.rating;
    branch.ratio = b.ratio;
    branch.shift = b.shift;
    branch.in_service = b.in_service;
    out.branches.push_back(branch);
  }
  return true;
}

}  // namespace

bool ReadSolveCase(const std::string& path, cases::PowerCase& out,
                   std::vector<common::Finding>& findings) {
  if (DetectCaseFormat(HeadLines(path)) != CaseFormat::kUnknown) {
    return ReadFieldCase(path, out, findings);
  }
  auto net = std::make_unique<Network>();  // too large for the stack
  auto records = std::make_unique<BranchRecords>();
  net->input_file_name = path;
  std::ostringstream screen;
  common::Console console(screen, false);
  if (ReadNetworkFile(*net, *records, console)) {
    findings.push_back({net->file_line, common::Severity::kError,
                        common::ReportedMessage(screen.str())});
    return false;
  }
  out = NetworkFileCase(*net, *records);
  return true;
}

}  // namespace gridflow
