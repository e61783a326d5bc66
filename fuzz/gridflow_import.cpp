// gridflow --import as the program runs it, the output written with -o into
// the session's folder (see tool_session.h for the input: the data file is
// the case; the first "#argument" line names the output, an empty one sends
// it to standard output). Every report line names the case or the output;
// a refused case or a failed write ends so, with status 1, and leaves no part
// of a network; a converted case ends with its closing line, and the network
// written is one that gridflow's dialog reads.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/quoted_text.h"
#include "fuzz/checks.h"
#include "fuzz/conversion_output.h"
#include "fuzz/program_run.h"
#include "fuzz/session_setup.h"
#include "fuzz/tool_session.h"
#include "gridflow/program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ToolSession session(data, size);
  const std::string case_name(fuzz::DATA_FILE_NAME);
  const std::optional<std::string> output = session.OutputName();
  const auto before = fuzz::FolderContent();
  const fuzz::ProgramOutput run = session.Run(
      gridflow::Main, "gridflow", fuzz::ConversionArguments("--import", case_name, output));
  const std::string& report = run.err;
  // The output's name as the report shows it, control characters escaped.
  const std::optional<std::string> shown_output =
      output ? std::optional<std::string>(common::ShownFileName(*output)) : std::nullopt;
  std::string_view last_line;
  for (std::string_view line : fuzz::Lines(report)) {
    if (!fuzz::NamesFile(line, case_name) &&
        !(shown_output && fuzz::NamesFile(line, *shown_output))) {
      fuzz::Fail("a report line names neither the case nor the output", report);
    }
    last_line = line;
  }
  const std::string network = fuzz::CheckConversionOutput(before, run, output);
  if (run.status == 1) {
    const bool refused = last_line == case_name + ": refused: no network written";
    const bool not_written = shown_output && last_line.starts_with(*shown_output + ": error: ");
    if (!refused && !not_written) fuzz::Fail("a failed import does not end its report so", report);
    return 0;
  }
  const bool agrees =
      last_line.starts_with(case_name + ": the network holds all that the case gives");
  const bool differs =
      last_line.starts_with(case_name + ": the solution will differ from the case's own");
  if (!agrees && !differs) fuzz::Fail("a converted case without its closing line", report);

  // The network written is one that gridflow reads as it is.
  fuzz::WriteScratchFile(fuzz::READ_BACK_NAME, network);
  if (!fuzz::DialogReads(gridflow::Main, "gridflow", std::string(fuzz::READ_BACK_NAME) + "\nn\n7\n",
                         fuzz::FILE_ERROR_MARK)) {
    fuzz::Fail("gridflow refuses the network that --import wrote", report + "\n" + network);
  }
  return 0;
}
