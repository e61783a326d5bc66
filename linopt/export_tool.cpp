#include "linopt/export_tool.h"

#include <sys/stat.h>

#include <memory>
#include <sstream>
#include <vector>

#include "common/converted_file.h"
#include "common/diagnostics.h"
#include "common/quoted_text.h"
#include "common/reader_message.h"
#include "linopt/lp_problem.h"
#include "linopt/mps_writer.h"
#include "linopt/problem_file_check.h"
#include "linopt/problem_reader.h"

namespace linopt {

namespace {

// True when `path` names a pipe or a device, which the reader has already
// read and cannot be read again from the start.
bool IsStream(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

// What is wrong with a file the reader failed on: the findings of --check,
// which name the line and the fault (a line too long, a file that ends
// early) where the dialog says "Disk read error"; the reader's own message
// for a stream, or when the check finds no error.
std::vector<common::Finding> ReadFailure(const std::string& data_file, const CapturedRead& read) {
  if (!IsStream(data_file)) {
    std::vector<common::Finding> findings = CheckProblemFile(data_file);
    common::FindingCounts counts;
    for (const common::Finding& f : findings) counts.Count(f);
    if (counts.errors > 0) return findings;
  }
  // The reader's own message, without the blanks some file-error texts end in.
  std::string message = common::ReportedMessage(read.console);
  while (!message.empty() && message.back() == ' ') message.pop_back();
  return {{read.line, common::Severity::kError, message}};
}

}  // namespace

int RunExportMps(const std::string& data_file, const std::string& output_file, std::ostream& out,
                 std::ostream& err) {
  auto lp = std::make_unique<LpProblem>();  // too large for the stack
  const CapturedRead read = ReadProblemFileCaptured(data_file, *lp);
  if (read.failed) {
    for (const common::Finding& f : ReadFailure(data_file, read)) {
      common::WriteFinding(err, common::ShownFileName(data_file), f);
    }
    return 1;
  }
  std::ostringstream mps;
  WriteMps(mps, *lp, MpsModelName(data_file));
  return common::WriteConvertedFile(output_file, mps.str(), out, err, data_file) ? 0 : 1;
}

}  // namespace linopt
