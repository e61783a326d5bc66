#include "linopt/import_tool.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "common/diagnostics.h"
#include "linopt/lp_file_writer.h"
#include "linopt/mps_import.h"
#include "linopt/mps_reader.h"
#include "linopt/output_file.h"

namespace linopt {

namespace {

// Reads and fits the model; the data file's text into `text` when it fits.
bool Convert(const std::string& model_file, std::string& text,
             std::vector<common::Finding>& findings) {
  std::error_code ignored;
  if (std::filesystem::is_directory(model_file, ignored)) {
    findings.push_back({0, common::Severity::kError, "cannot read: Is a directory"});
    return false;
  }
  std::ifstream in(model_file, std::ios::binary);
  if (!in) {
    const int reason = errno;
    findings.push_back(
        {0, common::Severity::kError, std::string("cannot read: ") + std::strerror(reason)});
    return false;
  }
  MpsModel model;
  if (!ReadMps(in, model, findings)) return false;
  auto lp = std::make_unique<LpProblem>();  // too large for the stack
  ImportedProblem imported;
  if (!FitMpsModel(model, model_file, *lp, imported, findings)) return false;
  std::ostringstream data;
  WriteLpFile(data, *lp, imported.row_names);
  text = data.str();
  return true;
}

}  // namespace

int RunImport(const std::string& model_file, const std::string& output_file, std::ostream& out,
              std::ostream& err) {
  std::vector<common::Finding> findings;
  std::string text;
  const bool converted = Convert(model_file, text, findings);
  common::FindingCounts counts;
  for (const common::Finding& finding : findings) {
    common::WriteFinding(err, model_file, finding);
    counts.Count(finding);
  }
  err << common::FindingSummary(model_file, counts) << '\n';
  if (!converted) return 1;
  return WriteOutputFile(output_file, text, out, err) ? 0 : 1;
}

}  // namespace linopt
