#include "gridflow/data_check.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>

#include "common/console.h"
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

// The most of a file that is not a plain file (standard input, a pipe, a
// device) the check keeps to read twice.
constexpr std::size_t MAX_COPIED_BYTES = std::size_t{64} << 20;

// The line that the program writes after the bell: the file-error text or
// the refusal, exactly.
std::string ProgramMessage(const std::string& screen) {
  std::size_t bell = screen.find('\a');
  if (bell == std::string::npos) return {};
  std::size_t end = screen.find('\n', bell);
  return screen.substr(bell + 1, end == std::string::npos ? std::string::npos : end - bell - 1);
}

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

// A file that cannot be read twice (standard input, a pipe, a device), kept
// in memory up to MAX_COPIED_BYTES, and for the reader a descriptor of its
// own that holds the same bytes.
struct CopiedFile {
  std::string data;
  bool cut = false;
  int fd = -1;
  ~CopiedFile() {
    if (fd >= 0) ::close(fd);
  }
  CopiedFile() = default;
  CopiedFile(const CopiedFile&) = delete;
  CopiedFile& operator=(const CopiedFile&) = delete;

  // Reads `in` to its end, or to where the reader must fail anyway: a line
  // longer than the reader takes.
  void Read(std::istream& in) {
    std::streambuf* buffer = in.rdbuf();
    std::size_t line_length = 0;
    while (buffer != nullptr) {
      int c = std::char_traits<char>::eof();
      try {
        c = buffer->sbumpc();
      } catch (const std::exception&) {
        // a read that fails ends the copy, as the end of the input does
      }
      if (c == std::char_traits<char>::eof()) break;
      data += static_cast<char>(c);
      line_length = c == '\n' ? 0 : line_length + 1;
      if (line_length > common::MAX_LINE_LENGTH + 1) break;
      if (data.size() == MAX_COPIED_BYTES) {
        cut = true;
        break;
      }
    }
  }

  // The name under which the reader opens the copy; empty when there is none.
  std::string ReaderName() {
    fd = memfd_create("gridflow-check", MFD_CLOEXEC);
    if (fd < 0) return {};
    std::size_t done = 0;
    while (done < data.size()) {
      ssize_t n = ::write(fd, data.data() + done, data.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return {};
      done += static_cast<std::size_t>(n);
    }
    return "/proc/self/fd/" + std::to_string(fd);
  }
};

std::vector<Finding> CheckCopy(CopiedFile& copy) {
  std::string reader_name = copy.ReaderName();
  if (reader_name.empty()) {
    return {{0, Severity::kError,
             std::string("the input cannot be kept for checking (") + std::strerror(errno) + ")"}};
  }
  std::istringstream text(copy.data);
  std::vector<Finding> found = CheckNetworkFile(reader_name, text);
  if (copy.cut) {
    found.push_back({0, Severity::kNote,
                     "only the first " + std::to_string(MAX_COPIED_BYTES >> 20) +
                         " MiB of the input were checked"});
  }
  return found;
}

// A name that is neither a plain file nor something the reader fails to
// open: it could not be read a second time.
bool IsStream(const std::string& name) {
  struct stat info {};
  return ::stat(name.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

std::vector<Finding> CheckOperand(const std::string& file, std::istream& in) {
  if (file == "-") {
    CopiedFile copy;
    copy.Read(in);
    return CheckCopy(copy);
  }
  if (IsStream(file)) {
    CopiedFile copy;
    std::ifstream stream(file, std::ios::binary);
    copy.Read(stream);
    return CheckCopy(copy);
  }
  std::ifstream text(file, std::ios::binary);
  return CheckNetworkFile(file, text);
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
  if (failed) return RefusalFindings(layout, net->file_line, ProgramMessage(screen.str()));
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

int RunCheck(const std::vector<std::string>& files, std::istream& in, std::ostream& out) {
  bool any_error = false;
  for (const std::string& file : files) {
    std::string shown = file == "-" ? "<stdin>" : file;
    common::FindingCounts counts;
    for (const Finding& finding : CheckOperand(file, in)) {
      common::WriteFinding(out, shown, finding);
      counts.Count(finding);
    }
    out << common::FindingSummary(shown, counts) << "\n";
    any_error = any_error || counts.errors > 0;
  }
  out.flush();
  return any_error ? 1 : 0;
}

}  // namespace gridflow
