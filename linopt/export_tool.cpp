#include "linopt/export_tool.h"

#include <memory>
#include <sstream>

#include "common/console.h"
#include "common/converted_file.h"
#include "common/diagnostics.h"
#include "common/reader_message.h"
#include "linopt/lp_problem.h"
#include "linopt/mps_writer.h"
#include "linopt/problem_reader.h"

namespace linopt {

int RunExportMps(const std::string& data_file, const std::string& output_file, std::ostream& out,
                 std::ostream& err) {
  auto lp = std::make_unique<LpProblem>();  // too large for the stack
  LpDataFile file;
  file.input_file_name = data_file;
  std::ostringstream screen;
  common::Console console(screen, false);
  ReadProblemFile(file, *lp, console);
  if (file.io.io_failed) {
    // The reader's own message, without the blanks some file-error texts end in.
    std::string message = common::ReportedMessage(screen.str());
    while (!message.empty() && message.back() == ' ') message.pop_back();
    common::WriteFinding(err, data_file, {file.file_line, common::Severity::kError, message});
    return 1;
  }
  std::ostringstream mps;
  WriteMps(mps, *lp, MpsModelName(data_file));
  return common::WriteConvertedFile(output_file, mps.str(), out, err) ? 0 : 1;
}

}  // namespace linopt
