/*
 * Converts a data file to MPS and back, twice, and compares the two data files that come out. Each
 * step runs the whole program through Convert, which leaves its output in the current folder as
 * the next step's input and returns the text for comparison. A number too large in the first MPS
 * text ends the check early.
 */
#include "fuzz/linopt_round_trip.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "fuzz/checks.h"
#include "fuzz/conversion_output.h"
#include "fuzz/program_run.h"
#include "fuzz/session_setup.h"
#include "linopt/program.h"

namespace fuzz {

namespace {

constexpr const char* MPS_FILE = "roundtrip.mps";
constexpr const char* FIRST_FILE = "roundtrip1.dat";
constexpr const char* SECOND_FILE = "roundtrip2.dat";
// linopt's slack bound (BIG_BOUND), which the importer may treat as no bound.
constexpr double IMPORTED_AS_GIVEN = 1.0e9;

// Every number of `mps` outside its comment lines is below IMPORTED_AS_GIVEN.
bool WithinGivenBounds(const std::string& mps) {
  for (std::string_view line : Lines(mps)) {
    if (line.starts_with("*")) continue;
    for (std::string_view word : Words(line)) {
      const std::string text(word);
      char* end = nullptr;
      const double value = std::strtod(text.c_str(), &end);
      // Only a word that strtod consumes whole counts as a number, so 12AB is skipped. The negated
      // comparison also turns away NaN, infinity and 1.0E9 itself.
      if (end != text.c_str() && *end == '\0' && !(std::fabs(value) < IMPORTED_AS_GIVEN)) {
        return false;
      }
    }
  }
  return true;
}

// One conversion, which must succeed; its output's content.
std::string Convert(const std::string& mode, const std::string& input, const std::string& output,
                    std::string_view what) {
  std::error_code error;
  // The MPS name is written twice in a round trip; without this, a text left by an earlier
  // conversion could be read as this one's.
  std::filesystem::remove_all(output, error);
  const ProgramOutput run =
      RunProgram(linopt::Main, "linopt", ConversionArguments(mode, input, output));
  if (run.status != 0)
    Fail(std::string(what) + " fails", run.err + "\n" + WorkFolder::ReadFile(input));
  return WorkFolder::ReadFile(output);
}

}  // namespace

void CheckRoundTrip(const std::string& data_file) {
  const std::string mps =
      Convert("--export-mps", data_file, MPS_FILE, "exporting a data file linopt reads");
  if (!WithinGivenBounds(mps)) return;
  const std::string first =
      Convert("--import", MPS_FILE, FIRST_FILE, "importing an exported model");
  Convert("--export-mps", FIRST_FILE, MPS_FILE, "exporting an imported data file");
  const std::string second =
      Convert("--import", MPS_FILE, SECOND_FILE, "importing an exported model");
  if (first != second) {
    Fail("a data file exported and imported again changes", first + "\n---\n" + second);
  }
}

}  // namespace fuzz
