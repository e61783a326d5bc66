#include "gridflow/data_check.h"

#include <array>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>

#include "common/check_run.h"
#include "common/console.h"
#include "common/diagnostics.h"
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
  static constexpr std::array<const char*, 3> WORDS = {"bus record", "generator record",
                                                       "branch record"};
  std::array<int, 3> counts = {layout.bus_count, layout.gen_count, layout.branch_count};
  std::size_t i = kind == RecordKind::kBus ? 0 : kind == RecordKind::kGenerator ? 1 : 2;
  // A record line follows the counts, so the layout holds them all.
  const LayoutLine* count = nullptr;
  for (const LayoutLine& l : layout.lines) {
    if (l.kind == RecordKind::kCount && l.index == static_cast<int>(i) + 1) count = &l;
  }
  return {count->line, Severity::kNote,
          prefix + RecordName(*count) + " on line " + std::to_string(count->line) + " announces " +
              common::Counted(counts.at(i), WORDS.at(i))};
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

// The first record line that the reader completed from the lines after it:
// the file is accepted, but the records after it are not where they seem.
std::optional<Finding> RunOnWarning(const RecordLayout& layout) {
  for (const LayoutLine& l : layout.lines) {
    if (l.problem != LineProblem::kShort && l.problem != LineProblem::kEmpty) continue;
    // Past the first the lines and the records no longer match.
    return Finding{l.line, Severity::kWarning,
                   l.message + "; the reader reads on into the next line"};
  }
  return std::nullopt;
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
  NetworkDataFile file;
  file.input_file_name = reader_name;
  std::ostringstream screen;
  common::Console console(screen, false);
  bool failed = ReadNetworkFile(file, *net, *records, console);
  // A file the reader could not open has no lines to follow.
  RecordLayout layout = failed && file.file_line == 0 ? RecordLayout{} : ReadRecordLayout(text);
  if (failed) return RefusalFindings(layout, file.file_line, common::ReportedMessage(screen.str()));
  std::vector<Finding> found = NetworkWarnings(*net, *records, layout);
  if (std::optional<Finding> run_on = RunOnWarning(layout)) {
    found.push_back(*std::move(run_on));
    common::SortByLine(found);
  }
  return found;
}

int RunCheck(const std::vector<std::string>& files, std::ostream& out) {
  return common::RunFileChecks(files, out, CheckFileByName);
}

}  // namespace gridflow
