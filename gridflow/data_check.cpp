#include "gridflow/data_check.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>

#include "common/check_run.h"
#include "common/console.h"
#include "common/reader_message.h"
#include "common/text_reader.h"
#include "gridflow/admittance.h"
#include "gridflow/network.h"
#include "gridflow/network_data.h"
#include "gridflow/network_warnings.h"
#include "gridflow/record_layout.h"

namespace gridflow {

namespace {

using common::Finding;
using common::Severity;

std::string Lines(int n) { return n == 1 ? "one line" : std::to_string(n) + " lines"; }

// The count line that announces records of `kind`, and what it says.
Finding CountNote(const RecordLayout& layout, RecordKind kind, const std::string& prefix) {
  static constexpr std::array<const char*, 3> NAMES = {"bus_count", "gen_count", "branch_count"};
  static constexpr std::array<const char*, 3> WORDS = {"bus", "generator", "branch"};
  std::array<int, 3> counts = {layout.bus_count, layout.gen_count, layout.branch_count};
  std::size_t i = kind == RecordKind::kBus ? 0 : kind == RecordKind::kGenerator ? 1 : 2;
  int line = 3 + static_cast<int>(i);
  return {line, Severity::kNote,
          prefix + NAMES.at(i) + " on line " + std::to_string(line) + " announces " +
              std::to_string(counts.at(i)) + " " + WORDS.at(i) + " record" +
              (counts.at(i) == 1 ? "" : "s")};
}

bool IsRecord(RecordKind kind) {
  return kind == RecordKind::kBus || kind == RecordKind::kGenerator || kind == RecordKind::kBranch;
}

const char* KindWord(RecordKind kind) {
  if (kind == RecordKind::kBus) return "a bus record";
  if (kind == RecordKind::kGenerator) return "a generator record";
  return "a branch record";
}

// The findings of a file the reader refused or failed on, at `line` with
// `said`.
std::vector<Finding> RefusalFindings(const RecordLayout& layout, int line,
                                     const std::string& said) {
  std::string quoted = "\"" + said + "\"";
  if (line == 0) return {{0, Severity::kError, "the file cannot be opened (" + quoted + ")"}};
  std::vector<Finding> found;
  const LayoutLine* first = FirstProblem(layout);
  if (first == nullptr || first->line > line) {
    // Nothing on the lines up to the reader's explains it (a read failure).
    std::string where = "line " + std::to_string(line);
    for (const LayoutLine& l : layout.lines) {
      if (l.line == line) where = RecordName(l);
    }
    found.push_back({line, Severity::kError, where + ": the reader stops here (" + quoted + ")"});
    return found;
  }
  found.push_back({first->line, Severity::kError, first->message});
  std::string note = "the reader stopped here (" + quoted + ")";
  if (first->line < line) {
    note += ", " + Lines(line - first->line) + " after the " +
            (first->problem == LineProblem::kEmpty ? "empty line" : "short record");
  }
  found.push_back({line, Severity::kNote, note});
  // A count that does not match the records that follow it.
  if (first->problem == LineProblem::kMissing && IsRecord(first->kind)) {
    found.push_back(CountNote(layout, first->kind, ""));
  } else if (IsRecord(first->kind) && first->looks_like != first->kind) {
    // The kinds come in file order: the count of the earlier kind is off.
    RecordKind earlier = first->looks_like < first->kind ? first->looks_like : first->kind;
    found.push_back(CountNote(layout, earlier,
                              "line " + std::to_string(first->line) + " looks like " +
                                  KindWord(first->looks_like) + "; "));
  }
  return found;
}

// Record lines that the reader completed from the lines after them: the
// file is accepted, but the records after them are not where they seem.
void RunOnWarnings(const RecordLayout& layout, std::vector<Finding>& found) {
  for (const LayoutLine& l : layout.lines) {
    if (l.problem != LineProblem::kShort && l.problem != LineProblem::kEmpty) continue;
    found.push_back(
        {l.line, Severity::kWarning, l.message + "; the reader reads on into the next line"});
    return;  // past it the lines and the records no longer match
  }
}

// The check of the file `name`, for RunFileChecks: the reader opens it by
// name, and the layout pass reads the same file as text.
std::vector<Finding> CheckFileByName(const std::string& name) {
  std::ifstream text(name, std::ios::binary);
  return CheckNetworkFile(name, text);
}

}  // namespace

std::vector<Finding> CheckNetworkFile(const std::string& reader_name, std::istream& text) {
  auto net = std::make_unique<Network>();  // too large for the stack
  auto records = std::make_unique<BranchRecords>();
  net->input_file_name = reader_name;
  std::ostringstream screen;
  common::Console console(screen, false);
  bool failed = ReadNetworkFile(*net, *records, console);
  // A file the reader could not open has no lines to follow.
  RecordLayout layout = failed && net->file_line == 0 ? RecordLayout{} : ReadRecordLayout(text);
  if (failed) return RefusalFindings(layout, net->file_line, common::ReportedMessage(screen.str()));
  std::vector<Finding> found = NetworkWarnings(*net, *records, layout);
  std::vector<Finding> run_on;
  RunOnWarnings(layout, run_on);
  if (!run_on.empty()) {
    auto at = found.begin();
    while (at != found.end() && at->line <= run_on.front().line) ++at;
    found.insert(at, run_on.front());
  }
  return found;
}

int RunCheck(const std::vector<std::string>& files, std::ostream& out) {
  return common::RunFileChecks(files, out, CheckFileByName);
}

}  // namespace gridflow
