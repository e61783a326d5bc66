#include "linopt/export_tool.h"

#include <memory>
#include <sstream>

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
  const CapturedRead read = ReadProblemFileCaptured(data_file, *lp);
  if (read.failed) {
    // The reader's own message, without the blanks some file-error texts end in.
    std::string message = common::ReportedMessage(read.console);
    while (!message.empty() && message.back() == ' ') message.pop_back();
    common::WriteFinding(err, data_file, {read.line, common::Severity::kError, message});
    return 1;
  }
  std::ostringstream mps;
  WriteMps(mps, *lp, MpsModelName(data_file));
  return common::WriteConvertedFile(output_file, mps.str(), out, err, data_file) ? 0 : 1;
}

}  // namespace linopt
