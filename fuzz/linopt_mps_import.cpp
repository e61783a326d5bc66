// linopt --import as the program runs it, through the program's file layer
// (its line and size caps, CR LF and lone CR line ends), the output written
// with -o into the session's folder (see tool_session.h for the input: the
// data file is the model; the first "#argument" line names the output, an
// empty one sends it to standard output). The report is the model's
// findings, each naming a line of it (or none), and its summary, then at
// most a line on an output that cannot be written; the status is 1 exactly
// when there is an error; a failed run leaves no part of a data file. An
// accepted model gives a data file that linopt's dialog reads, and that
// exported and imported again stays as it is.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/quoted_text.h"
#include "fuzz/check_report.h"
#include "fuzz/checks.h"
#include "fuzz/conversion_output.h"
#include "fuzz/linopt_round_trip.h"
#include "fuzz/program_run.h"
#include "fuzz/readers.h"
#include "fuzz/session_setup.h"
#include "fuzz/tool_session.h"
#include "linopt/program.h"

namespace {

// Checks the report's lines; true when it says that the output could not
// be written.
bool CheckReport(const std::string& report, const std::string& model,
                 const std::optional<std::string>& output, int model_lines, int status) {
  const std::string prefix = model + ":";
  // The output's name as the report shows it, control characters escaped.
  const std::string output_error =
      (output ? common::ShownFileName(*output) : std::string("standard output")) + ": error: ";
  bool summarised = false, not_written = false;
  int errors = 0;
  for (std::string_view line : fuzz::Lines(report)) {
    if (not_written) fuzz::Fail("a report line after the output's failure", report);
    if (line.starts_with(output_error)) {
      not_written = true;
      continue;
    }
    if (summarised) fuzz::Fail("a report line after the summary", report);
    if (!line.starts_with(prefix)) fuzz::Fail("a report line that does not name the model", report);
    std::string_view rest = line.substr(prefix.size());
    int summary_errors = 0, summary_warnings = 0, number = 0;
    std::string_view severity;
    if (fuzz::ParseSummary(rest, summary_errors, summary_warnings)) {
      if (summary_errors != errors) fuzz::Fail("a summary that miscounts the errors", report);
      summarised = true;
    } else if (fuzz::ParseFinding(rest, severity, number)) {
      errors += severity == "error";
      if (number > model_lines) fuzz::Fail("a finding outside the model's lines", report);
    } else {
      fuzz::Fail("a report line that is neither a finding nor the summary", report);
    }
  }
  if (!summarised && !not_written) fuzz::Fail("a report without its summary", report);
  if ((status == 1) != (errors > 0 || not_written)) {
    fuzz::Fail(status == 1 ? "refused without an error" : "accepted with an error", report);
  }
  return not_written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ToolSession session(data, size);
  const std::string model(fuzz::DATA_FILE_NAME);
  const std::optional<std::string> output = session.OutputName();
  const auto before = fuzz::FolderContent();
  const fuzz::ProgramOutput run =
      session.Run(linopt::Main, "linopt", fuzz::ConversionArguments("--import", model, output));
  CheckReport(run.err, model, output, fuzz::LineCount(session.data()), run.status);
  const std::string converted = fuzz::CheckConversionOutput(before, run, output);
  if (run.status != 0) return 0;

  fuzz::WriteScratchFile(fuzz::READ_BACK_NAME, converted);
  if (!fuzz::DialogReads(linopt::Main, "linopt",
                         "n\nn\n" + std::string(fuzz::READ_BACK_NAME) + "\n",
                         fuzz::FILE_ERROR_MARK)) {
    fuzz::Fail("linopt does not read the data file that --import wrote", converted);
  }
  fuzz::CheckRoundTrip(std::string(fuzz::READ_BACK_NAME));
  return 0;
}
