#include "gridflow/data_check.h"

#include <array>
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

const char* KindWords(RecordKind kind) {
  if (kind == RecordKind::kBus) return "bus records";
  if (kind == RecordKind::kGenerator) return "generator records";
  return "branch records";
}

// A note when the first lines look shifted by one: a title that holds one
// integer alone, as a count does, and a count line that holds a record.
std::optional<Finding> MissingTitleNote(const RecordLayout& layout) {
  const LayoutLine* number_title = nullptr;
  for (const LayoutLine& l : layout.lines) {
    if (l.kind == RecordKind::kTitle && l.looks_like == RecordKind::kCount) number_title = &l;
    if (number_title != nullptr && l.kind == RecordKind::kCount && IsRecord(l.looks_like)) {
      return common::MissingTitleNote(number_title->line, number_title->index,
                                      "line " + std::to_string(l.line) + ", read as " +
                                          RecordName(l) + ", looks like " + KindWord(l.looks_like));
    }
  }
  return std::nullopt;
}

// A note on the record lines up to `last` (all of them when nullptr) that
// moved the records: two records joined on one line, or a bus record line
// that repeats the one before it.
std::optional<Finding> StructureNote(const RecordLayout& layout, const LayoutLine* last) {
  for (const LayoutLine& l : layout.lines) {
    if (l.joined) {
      return Finding{l.line, Severity::kNote,
                     "this line holds " + std::string(KindWords(l.kind)) + " " +
                         std::to_string(l.index) + " and " + std::to_string(l.index + 1) + "?"};
    }
    // Two equal branch or generator lines are often meant (parallel
    // circuits, twin units); two equal bus lines never are.
    if (l.repeats != 0 && l.kind == RecordKind::kBus) {
      return Finding{l.line, Severity::kNote,
                     "this line is the same as line " + std::to_string(l.repeats) + ", where " +
                         RecordName(l) + " belongs: a line given twice?"};
    }
    if (&l == last) break;
  }
  return std::nullopt;
}

// The finding the three programs' checks share for `first`, where the
// layout ends: a line too long, an empty file, a file that ends before the
// titles or the counts.
std::optional<Finding> SharedFinding(const LayoutLine* first) {
  if (first == nullptr) return std::nullopt;
  if (first->problem == LineProblem::kTooLong) return common::LineTooLongFinding(first->line);
  if (first->problem != LineProblem::kMissing || IsRecord(first->kind)) return std::nullopt;
  if (first->line == 1) return common::EmptyFileFinding();
  return common::FileEndsFinding(first->line - 1, RecordName(*first));
}

// What explains the first problem `first` of a refused file beyond the
// reader's own line: the lines that moved the records, or the count that
// does not match them; nullopt when neither does.
std::optional<Finding> CountOrStructureNote(const RecordLayout& layout, const LayoutLine* first) {
  // A count that does not match the records that follow it: the first
  // record line with the shape of another kind names it (the kinds come in
  // file order, so the count of the earlier kind is off); a file that ends
  // early with every record in its shape names the count of the last kind.
  if (first->problem == LineProblem::kTooLong || !IsRecord(first->kind)) return std::nullopt;
  const LayoutLine* odd = nullptr;
  for (const LayoutLine& l : layout.lines) {
    if (&l == first && first->problem == LineProblem::kMissing) break;
    if (IsRecord(l.kind) && IsRecord(l.looks_like) && l.looks_like != l.kind) {
      odd = &l;
      break;
    }
    if (&l == first) break;
  }
  // Where the records have moved (the file ends early, a record stands in
  // another kind's place, or a bus record is refused as a repeated line,
  // its number given twice), lines that moved them explain more than a
  // count.
  const bool repeated_bus = first->repeats != 0 && first->kind == RecordKind::kBus;
  if (odd != nullptr || first->problem == LineProblem::kMissing || repeated_bus) {
    if (std::optional<Finding> moved = StructureNote(layout, first)) return moved;
  }
  if (odd != nullptr) {
    RecordKind earlier = odd->looks_like < odd->kind ? odd->looks_like : odd->kind;
    return CountNote(
        layout, earlier,
        "line " + std::to_string(odd->line) + " looks like " + KindWord(odd->looks_like) + "; ");
  }
  if (first->problem == LineProblem::kMissing) return CountNote(layout, first->kind, "");
  return std::nullopt;
}

// The findings of a file the reader refused or failed on, at `line` with
// `said`.
std::vector<Finding> RefusalFindings(const RecordLayout& layout, int line,
                                     const std::string& said) {
  std::string quoted = "\"" + said + "\"";
  std::vector<Finding> found;
  const LayoutLine* first = FirstProblem(layout);
  if (std::optional<Finding> shared = SharedFinding(first)) {
    return {common::WithReaderMessage(*shared, said, "gridflow", line)};
  }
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
  if (std::optional<Finding> title = MissingTitleNote(layout)) {
    found.push_back(*title);
    return found;
  }
  if (std::optional<Finding> why = CountOrStructureNote(layout, first)) found.push_back(*why);
  return found;
}

// A record after the last one the counts announce, which the reader never
// reads: a count too small drops it without a word.
std::optional<Finding> ExtraRecordWarning(const RecordLayout& layout) {
  if (layout.extra_line == 0 || layout.lines.empty()) return std::nullopt;
  const LayoutLine& last = layout.lines.back();
  std::string message = "a record after the last one the counts announce (" + RecordName(last) +
                        ", line " + std::to_string(last.line) + "); gridflow reads no further";
  if (IsRecord(layout.extra_looks_like)) {
    const Finding count = CountNote(layout, layout.extra_looks_like, "");
    message += ": it looks like " + std::string(KindWord(layout.extra_looks_like)) + ", and " +
               count.message;
  }
  return Finding{layout.extra_line, Severity::kWarning, message};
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

}  // namespace

std::vector<Finding> CheckNetworkFile(const std::string& path) {
  auto net = std::make_unique<Network>();  // too large for the stack
  auto records = std::make_unique<BranchRecords>();
  const std::optional<Finding> refusal = ReadNetworkFileQuietly(path, *net, *records);
  // A file the reader could not open has no lines to follow.
  RecordLayout layout;
  int read_error = 0;       // of the layout pass, which meets a read failure as the end
  int read_error_line = 0;  // the line it failed to read
  if (!refusal || refusal->line != 0) {
    common::LineSource lines(common::OpenForReading(path));
    layout = ReadRecordLayout(lines);
    read_error = lines.ReadError();
    read_error_line = lines.LinesRead() + 1;
  }
  if (refusal && refusal->line == 0) return {common::CannotOpenFinding(refusal->message, path)};
  if (refusal && read_error != 0 && refusal->line >= read_error_line) {
    return {common::WithReaderMessage(common::ReadFailedFinding(read_error_line, read_error),
                                      refusal->message, "gridflow", refusal->line)};
  }
  if (refusal) return RefusalFindings(layout, refusal->line, refusal->message);
  std::vector<Finding> found = NetworkWarnings(*net, *records, layout);
  std::optional<Finding> run_on = RunOnWarning(layout);
  if (run_on) found.push_back(*run_on);
  // Past a record that runs on the lines after the records are not known.
  std::optional<Finding> extra = run_on ? std::nullopt : ExtraRecordWarning(layout);
  if (extra) found.push_back(*extra);
  // The reader read it all, but the records may not be the ones meant.
  std::optional<Finding> moved = MissingTitleNote(layout);
  if (!moved && extra) moved = StructureNote(layout, nullptr);
  if (moved) found.push_back(*moved);
  common::SortByLine(found);
  return found;
}

int RunCheck(const std::vector<std::string>& files, std::ostream& out) {
  return common::RunFileChecks(files, out, CheckNetworkFile);
}

}  // namespace gridflow
