#include "linopt/import_tool.h"

#include <memory>
#include <new>
#include <sstream>
#include <vector>

#include "common/converted_file.h"
#include "common/diagnostics.h"
#include "common/line_source.h"
#include "common/quoted_text.h"
#include "linopt/lp_file_writer.h"
#include "linopt/mps_import.h"
#include "linopt/mps_reader.h"

namespace linopt {

namespace {

// Reads and fits the model; the data file's text into `text` when it fits.
bool Convert(const std::string& model_file, std::string& text,
             std::vector<common::Finding>& findings) {
  common::Finding failure;
  const int fd = common::OpenTextFile(model_file, failure);
  if (fd < 0) {
    findings.push_back(failure);
    return false;
  }
  common::LineSource source(fd);
  MpsModel model;
  if (!ReadMps(source, model, findings)) return false;
  auto lp = std::make_unique<LpProblem>();  // too large for the stack
  ImportedProblem imported;
  if (!FitMpsModel(model, model_file, *lp, imported, findings)) return false;
  std::ostringstream data;
  WriteLpFile(data, *lp, imported.row_names);
  text = data.str();
  return true;
}

// RunImport, but for memory running out.
int Import(const std::string& model_file, const std::string& output_file, std::ostream& out,
           std::ostream& err) {
  // The name as the report shows it, safe on a terminal.
  const std::string shown = common::ShownFileName(model_file);
  std::vector<common::Finding> findings;
  std::string text;
  const bool converted = Convert(model_file, text, findings);
  common::FindingCounts counts;
  for (const common::Finding& finding : findings) {
    common::WriteFinding(err, shown, finding);
    counts.Count(finding);
  }
  err << common::FindingSummary(shown, counts) << '\n';
  if (!converted) return 1;
  return common::WriteConvertedFile(output_file, text, out, err, model_file) ? 0 : 1;
}

}  // namespace

int RunImport(const std::string& model_file, const std::string& output_file, std::ostream& out,
              std::ostream& err) {
  try {
    return Import(model_file, output_file, out, err);
  } catch (const std::bad_alloc&) {
    // The names a model declares are kept until its counts are known; a
    // file of them can pass the memory the process may take.
    err << common::ShownFileName(model_file) << ": error: out of memory: no data file written\n";
    return 1;
  }
}

}  // namespace linopt
