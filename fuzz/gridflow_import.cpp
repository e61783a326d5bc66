// gridflow --import alone: the input is the case file. A converted case is
// a network data file that gridflow's own reader accepts, within the
// capacities; a refused one writes nothing and says so last; every report
// line names the case.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/checks.h"
#include "fuzz/gridflow_network_file.h"
#include "fuzz/harness.h"
#include "fuzz/readers.h"
#include "gridflow/gridflow_state.h"
#include "gridflow/import_tool.h"

namespace {

constexpr const char* NETWORK_FILE = "net.dat";

// Every line of the report begins with the case's name and a colon.
void CheckReportLines(const std::string& report, const std::string& case_name) {
  for (std::string_view line : fuzz::Lines(report)) {
    if (!line.starts_with(case_name + ":")) fuzz::Fail("a report line without the case", report);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace gridflow;
  fuzz::ReaderInput input(data, size);
  const std::string case_name(fuzz::DATA_FILE_NAME);
  std::ostringstream out, err;
  int status = RunImport(case_name, "", out, err);
  const std::string report = err.str();
  CheckReportLines(report, case_name);
  if (status == 1) {
    if (!out.str().empty()) fuzz::Fail("a refused case wrote a network", report);
    if (!report.ends_with(case_name + ": refused: no network written\n")) {
      fuzz::Fail("a refused case does not end its report so", report);
    }
    return 0;
  }
  if (status != 0) fuzz::Fail("an import status other than 0 or 1", report);
  std::size_t last = report.rfind('\n', report.size() - 2) + 1;  // npos + 1 is 0
  std::string closing = report.substr(last);
  const std::string agreement =
      case_name +
      ": the network holds all that the case gives: its solution should agree with the case's own";
  bool agrees = closing == agreement + "\n" ||
                closing == agreement +
                               " unless a generator reaches a reactive limit: gridflow holds it "
                               "there\n";
  bool differs =
      closing.starts_with(case_name + ": the solution will differ from the case's own: ");
  if (!agrees && !differs) fuzz::Fail("a converted case without its closing line", report);

  // The network written is one that gridflow reads as it is.
  fuzz::WorkFolder::WriteFile(NETWORK_FILE, out.str());
  std::unique_ptr<gridflow::GridflowState> st = fuzz::ReadNetworkFile(NETWORK_FILE, input.console);
  if (st->data_file.io.io_failed) {
    fuzz::Fail("gridflow refuses the network that --import wrote",
               input.sink.text() + "\n" + out.str());
  }
  return 0;
}
