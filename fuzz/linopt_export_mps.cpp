// linopt --export-mps as the program runs it, the output written with -o
// into the session's folder (see tool_session.h for the input: the data
// file is linopt's; the first "#argument" line names the output, an empty
// one sends it to standard output). A data file that the dialog reads is
// exported with status 0 and no report; one it refuses gets status 1 and
// findings naming it, an error among them; a failed run leaves no part of a
// model. What was exported
// imports back, and exported and imported again stays as it is.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/quoted_text.h"
#include "fuzz/checks.h"
#include "fuzz/conversion_output.h"
#include "fuzz/linopt_round_trip.h"
#include "fuzz/program_run.h"
#include "fuzz/session_setup.h"
#include "fuzz/tool_session.h"
#include "linopt/program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ToolSession session(data, size);
  const std::string data_file(fuzz::DATA_FILE_NAME);
  const std::optional<std::string> output = session.OutputName();
  const auto before = fuzz::FolderContent();
  const fuzz::ProgramOutput run = session.Run(
      linopt::Main, "linopt", fuzz::ConversionArguments("--export-mps", data_file, output));
  const std::string exported = fuzz::CheckConversionOutput(before, run, output);
  bool error_line = false;
  for (std::string_view line : fuzz::Lines(run.err)) {
    if (!fuzz::NamesFile(line, data_file) &&
        !fuzz::NamesFile(line, common::ShownFileName(output.value_or("standard output")))) {
      fuzz::Fail("an export's report line names neither the data file nor the output", run.err);
    }
    error_line = error_line || line.find(": error: ") != std::string_view::npos;
  }
  if (run.status == 1 && !error_line) fuzz::Fail("a failed export without an error line", run.err);
  if (run.status == 0 && !run.err.empty()) fuzz::Fail("an export writes a report", run.err);
  if (!session.plain()) return 0;

  // The default output and standard output can be written.
  const bool writable = session.arguments().empty() || !output;
  const bool reads =
      fuzz::DialogReads(linopt::Main, "linopt", "n\nn\n" + data_file + "\n", fuzz::FILE_ERROR_MARK);
  if (writable && (run.status == 0) != reads) {
    fuzz::Fail(reads ? "--export-mps refuses a file that the dialog reads"
                     : "--export-mps exports a file that the dialog refuses",
               run.err);
  }
  if (run.status == 1) return 0;
  fuzz::CheckRoundTrip(data_file);
  return 0;
}
