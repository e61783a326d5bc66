#include "linopt/export_tool.h"

#include <memory>
#include <sstream>

#include "common/console.h"
#include "common/diagnostics.h"
#include "linopt/lp_problem.h"
#include "linopt/mps_writer.h"
#include "linopt/output_file.h"
#include "linopt/problem_reader.h"

namespace linopt {

namespace {

// The message line of the reader's report on a non-terminal console: the
// text between the bell and its line end, without trailing blanks.
std::string ReaderMessage(const std::string& console_text) {
  const std::size_t bell = console_text.find('\a');
  if (bell == std::string::npos) return "the file cannot be read";
  std::string message = console_text.substr(bell + 1, console_text.find('\n', bell) - bell - 1);
  while (!message.empty() && message.back() == ' ') message.pop_back();
  return message;
}

}  // namespace

int RunExportMps(const std::string& data_file, const std::string& output_file, std::ostream& out,
                 std::ostream& err) {
  auto lp = std::make_unique<LpProblem>();  // too large for the stack
  LpDataFile file;
  file.input_file_name = data_file;
  std::ostringstream screen;
  common::Console console(screen, false);
  ReadProblemFile(file, *lp, console);
  if (file.io.io_failed) {
    common::WriteFinding(err, data_file,
                         {file.file_line, common::Severity::kError, ReaderMessage(screen.str())});
    return 1;
  }
  std::ostringstream mps;
  WriteMps(mps, *lp, MpsModelName(data_file));
  return WriteOutputFile(output_file, mps.str(), out, err) ? 0 : 1;
}

}  // namespace linopt
