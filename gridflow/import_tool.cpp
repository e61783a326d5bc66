/*
 * Reads a power system case, converts it to network records and writes them out as a network data
 * file, reporting as it goes. Findings from reading and from conversion gather in one list, which
 * is sorted and printed before the error count decides whether anything is written. The
 * differences noted by the conversion shape only the closing line, not the status.
 */
#include "gridflow/import_tool.h"

#include <algorithm>
#include <new>
#include <sstream>
#include <vector>

#include "cases/case_file.h"
#include "common/converted_file.h"
#include "common/diagnostics.h"
#include "common/path_name.h"
#include "common/quoted_text.h"
#include "common/short_string.h"
#include "gridflow/case_conversion.h"
#include "gridflow/network_file_writer.h"

namespace gridflow {

namespace {

using common::BaseName;
using common::Counted;
using common::SortByLine;

// The closing line: whether the solution will agree with the case's own.
std::string Closing(const CaseDifferences& d) {
  if (!d.Any()) {
    std::string text =
        "the network holds all that the case gives: its solution should agree with the case's "
        "own";
    // This caveat is given only when Any() reports no difference; otherwise the list below
    // replaces it.
    if (d.var_limits_reachable) {
      text += " unless a generator reaches a reactive limit: gridflow holds it there";
    }
    return text;
  }
  // Kinds with a zero count are skipped: shunts 2 and phase_shifts 1 alone give two entries,
  // joined by one comma.
  std::vector<std::string> parts;
  auto part = [&](int count, const char* one, const char* many) {
    if (count > 0) parts.push_back(Counted(count, one, many));
  };
  part(d.shunts, "bus shunt left out", "bus shunts left out");
  part(d.off_nominal_taps, "transformer tap taken as 1", "transformer taps taken as 1");
  part(d.phase_shifts, "phase shift dropped", "phase shifts dropped");
  part(d.set_points, "generator voltage set-point not kept",
       "generator voltage set-points not kept");
  part(d.beyond_var_limits, "generator outside its var limits in the case",
       "generators outside their var limits in the case");
  part(d.without_var_limits, "generator without var limits held at 0 Mvar",
       "generators without var limits held at 0 Mvar");
  // Pushed without a number, unlike the others, since the text speaks of a single swing bus.
  if (d.swing_angles > 0) parts.push_back("the swing bus's angle taken as 0");
  part(d.remote_controls, "remote voltage control made local",
       "remote voltage controls made local");
  std::string text = "the solution will differ from the case's own: ";
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i == 0 ? "" : ", ") + parts[i];
  return text;
}

// RunImport, but for memory running out.
int Import(const std::string& case_path, const std::string& output_path, std::ostream& out,
           std::ostream& err) {
  // The names as the report shows them, safe on a terminal.
  const std::string shown = common::ShownFileName(case_path);
  const std::string shown_output = common::ShownFileName(output_path);
  std::vector<common::Finding> findings;
  PowerCase power_case;
  NetworkRecords records;
  CaseDifferences differences;
  // A failed read skips the conversion and leaves the records empty, so the refusal below depends
  // on the findings holding an error.
  if (cases::ReadPowerCase(case_path, power_case, findings)) {
    ConvertCase(power_case, BaseName(case_path), records, differences, findings);
  }
  // Reading and conversion append to the same list one after the other, so it is in line order
  // only after this sort.
  SortByLine(findings);
  common::FindingCounts counts;
  for (const common::Finding& f : findings) {
    common::WriteFinding(err, shown, f);
    counts.Count(f);
  }
  // Warnings alone do not stop the import; they are counted in the summary and the status stays 0.
  if (counts.errors > 0) {
    err << common::FindingSummary(shown, counts) << "\n";
    err << shown << ": refused: no network written\n";
    return 1;
  }

  // The whole text is built in memory first, so running out of memory here happens before any
  // output is begun.
  std::ostringstream file;
  WriteNetworkFile(records, file);
  // Returning here keeps the "converted to" line for networks that were really written.
  if (!common::WriteConvertedFile(output_path, file.str(), out, err, case_path)) return 1;
  err << shown << ": " << power_case.format << " converted to "
      << (output_path.empty() ? "standard output" : shown_output) << ": "
      << Counted(static_cast<int>(records.buses.size()), "bus", "buses") << ", "
      << Counted(static_cast<int>(records.generators.size()), "generator", "generators") << ", "
      << Counted(static_cast<int>(records.branches.size()), "branch", "branches") << " ("
      << Counted(TransformerCount(records), "transformer", "transformers") << ")\n";
  // The whole path is measured, directories included; a name of exactly FILE_NAME_LENGTH gets no
  // note.
  if (output_path.size() > common::FILE_NAME_LENGTH) {
    err << shown_output << ": note: the name is longer than " << common::FILE_NAME_LENGTH
        << " characters: gridflow's dialog, which takes a typed name of at most "
        << common::FILE_NAME_LENGTH << ", cannot open it by this name\n";
  }
  err << common::FindingSummary(shown, counts) << "\n";
  err << shown << ": " << Closing(differences) << "\n";
  return 0;
}

}  // namespace

int RunImport(const std::string& case_path, const std::string& output_path, std::ostream& out,
              std::ostream& err) {
  // Findings already printed stay on err, and exceptions other than bad_alloc pass to the caller.
  try {
    return Import(case_path, output_path, out, err);
  } catch (const std::bad_alloc&) {
    // What was built is gone with the stack; one line says why nothing was written.
    err << common::ShownFileName(case_path) << ": error: out of memory: no network written\n";
    return 1;
  }
}

}  // namespace gridflow
