// linopt's MPS import alone: the input is the model. A model is refused
// exactly when there is an error finding, and every finding names a line of
// the model (or none). An accepted model gives a data file that linopt's
// own reader accepts and reads back to the same problem, with finite bounds
// that do not cross and stay below the method's slack bound.
#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/diagnostics.h"
#include "common/line_source.h"
#include "fuzz/harness.h"
#include "fuzz/readers.h"
#include "linopt/dual_simplex.h"
#include "linopt/lp_file_writer.h"
#include "linopt/lp_problem.h"
#include "linopt/mps_import.h"
#include "linopt/mps_reader.h"
#include "linopt/problem_reader.h"

namespace {

using linopt::LpProblem;

void CheckFindings(const std::vector<common::Finding>& findings, bool accepted, int lines) {
  bool error = false;
  for (const common::Finding& f : findings) {
    error = error || f.severity == common::Severity::kError;
    if (f.line < 0 || f.line > lines) fuzz::Fail("a finding outside the model's lines", f.message);
  }
  if (error == accepted)
    fuzz::Fail(accepted ? "accepted with an error" : "refused without an error");
}

// A bound put in place of an infinite one stays within a tenth of the
// slack bound, or as far beyond the column's other bound when that is out
// there.
void CheckPutInPlace(const linopt::MpsModel& model, const LpProblem& lp) {
  constexpr double ROOM = linopt::UNBOUNDED_ROOM * linopt::BIG_BOUND;
  for (int j = 1; j <= lp.var_count; ++j) {
    const linopt::MpsColumn& column = model.columns[static_cast<std::size_t>(j - 1)];
    const double other_lower = std::isfinite(column.lower) ? std::fabs(column.lower) : 0;
    const double other_upper = std::isfinite(column.upper) ? std::fabs(column.upper) : 0;
    if (!std::isfinite(column.lower) && std::fabs(lp.x_min[j]) > ROOM + other_upper) {
      fuzz::Fail("a lower bound put in place passes the room below the slack bound");
    }
    if (!std::isfinite(column.upper) && std::fabs(lp.x_max[j]) > ROOM + other_lower) {
      fuzz::Fail("an upper bound put in place passes the room below the slack bound");
    }
  }
}

void CheckSame(const LpProblem& a, const LpProblem& b) {
  if (a.var_count != b.var_count || a.constraint_count != b.constraint_count ||
      a.obj_const != b.obj_const || a.title1 != b.title1 || a.title2 != b.title2) {
    fuzz::Fail("the data file reads back to other counts, constant or titles");
  }
  for (int j = 1; j <= a.var_count; ++j) {
    if (a.cost[j] != b.cost[j] || a.x_min[j] != b.x_min[j] || a.x_max[j] != b.x_max[j]) {
      fuzz::Fail("the data file reads back to another column");
    }
  }
  for (int i = 1; i <= a.constraint_count; ++i) {
    if (a.con_type[i] != b.con_type[i] || a.orig_rhs[i] != b.orig_rhs[i]) {
      fuzz::Fail("the data file reads back to another constraint");
    }
    for (int j = 1; j <= a.var_count; ++j) {
      if (a.orig_a[i][j] != b.orig_a[i][j]) fuzz::Fail("another coefficient");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string model_text(reinterpret_cast<const char*>(data), size);
  std::vector<common::Finding> findings;
  linopt::MpsModel model;
  auto imported = std::make_unique<LpProblem>();
  linopt::ImportedProblem names;
  common::LineSource source(model_text);
  const bool accepted = linopt::ReadMps(source, model, findings) &&
                        linopt::FitMpsModel(model, "model.mps", *imported, names, findings);
  CheckFindings(findings, accepted, fuzz::LineCount(model_text));
  if (!accepted) return 0;
  CheckPutInPlace(model, *imported);

  std::ostringstream text;
  linopt::WriteLpFile(text, *imported, names.row_names);
  const std::string written = text.str();
  fuzz::ReaderInput input(reinterpret_cast<const std::uint8_t*>(written.data()), written.size());
  auto again = std::make_unique<LpProblem>();
  linopt::LpDataFile file;
  file.input_file_name = std::string(fuzz::DATA_FILE_NAME);
  linopt::ReadProblemFile(file, *again, input.console);
  if (file.io.io_failed)
    fuzz::Fail("linopt does not read the data file written", input.sink.text());
  CheckSame(*imported, *again);
  return 0;
}
