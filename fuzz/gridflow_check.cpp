// gridflow --check as the program runs it, on a network data file (see
// tool_session.h for the input): the report's form and counts, a status that
// says whether a file has an error, no file written, and the verdict of the
// dialog's own reading of the same file.
#include <cstdint>
#include <string>

#include "fuzz/check_report.h"
#include "fuzz/program_run.h"
#include "fuzz/session_setup.h"
#include "fuzz/tool_session.h"
#include "gridflow/program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ToolSession session(data, size);
  const auto report = fuzz::RunAndCheckReport(session, gridflow::Main, "gridflow");
  fuzz::CheckAgreesWithDialog(session, report, [] {
    return fuzz::DialogReads(gridflow::Main, "gridflow",
                             std::string(fuzz::DATA_FILE_NAME) + "\nn\n7\n", fuzz::FILE_ERROR_MARK);
  });
  return 0;
}
