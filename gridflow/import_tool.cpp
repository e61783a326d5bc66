#include "gridflow/import_tool.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "common/converted_file.h"
#include "common/diagnostics.h"
#include "common/path_name.h"
#include "gridflow/case_conversion.h"
#include "gridflow/case_file.h"
#include "gridflow/network_file_writer.h"

namespace gridflow {

namespace {

using common::BaseName;
using common::Counted;
using common::SortByLine;

std::string Closing(const CaseDifferences& d) {
  if (!d.Any()) {
    return "the network holds all that the case gives: its solution should agree with the "
           "case's own";
  }
  std::vector<std::string> parts;
  if (d.shunts > 0) parts.push_back(Counted(d.shunts, "bus shunt", "bus shunts") + " left out");
  if (d.off_nominal_taps > 0) {
    parts.push_back(Counted(d.off_nominal_taps, "transformer tap", "transformer taps") +
                    " taken as 1");
  }
  if (d.phase_shifts > 0) {
    parts.push_back(Counted(d.phase_shifts, "phase shift", "phase shifts") + " dropped");
  }
  if (d.set_points > 0) {
    parts.push_back(
        Counted(d.set_points, "generator voltage set-point", "generator voltage set-points") +
        " not kept");
  }
  std::string text = "the solution will differ from the case's own: ";
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i == 0 ? "" : ", ") + parts[i];
  return text;
}

}  // namespace

int RunImport(const std::string& case_path, const std::string& output_path, std::ostream& out,
              std::ostream& err) {
  std::vector<common::Finding> findings;
  PowerCase power_case;
  NetworkRecords records;
  CaseDifferences differences;
  if (ReadPowerCase(case_path, power_case, findings)) {
    ConvertCase(power_case, BaseName(case_path), records, differences, findings);
  }
  SortByLine(findings);
  common::FindingCounts counts;
  for (const common::Finding& f : findings) {
    common::WriteFinding(err, case_path, f);
    counts.Count(f);
  }
  if (counts.errors > 0) {
    err << common::FindingSummary(case_path, counts) << "\n";
    err << case_path << ": refused: no network written\n";
    return 1;
  }

  std::ostringstream file;
  WriteNetworkFile(records, file);
  if (!common::WriteConvertedFile(output_path, file.str(), out, err, case_path)) return 1;
  err << case_path << ": " << power_case.format << " converted to "
      << (output_path.empty() ? "standard output" : output_path) << ": "
      << Counted(static_cast<int>(records.buses.size()), "bus", "buses") << ", "
      << Counted(static_cast<int>(records.generators.size()), "generator", "generators") << ", "
      << Counted(static_cast<int>(records.branches.size()), "branch", "branches") << " ("
      << Counted(TransformerCount(records), "transformer", "transformers") << ")\n";
  err << common::FindingSummary(case_path, counts) << "\n";
  err << case_path << ": " << Closing(differences) << "\n";
  return 0;
}

}  // namespace gridflow
