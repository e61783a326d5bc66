/*
 * Formats the progress of a simplex run as text lines. PrintIteration works out the objective
 * afresh from the run's present point and, for diagnostics, passes each bound violation to
 * WriteViolation.
 */
#include "linopt/progress_lines.h"

#include "common/number_format.h"
#include "common/report_line.h"
#include "linopt/dual_simplex.h"
#include "linopt/report_forms.h"

namespace linopt {

namespace {

// The amount is the distance beyond the bound, which both callers subtract so that it is positive.
void WriteViolation(common::ReportLine& line, int row, Real amount) {
  line << " constraint " << common::Integer(row, 0)
       << " violation = " << common::Scientific(amount, LONG_FORM);
  line.End();
}

}  // namespace

void PrintPivot(std::ostream& out, PivotPosition pivot) {
  common::ReportLine line(out);
  line << " pivot row = " << common::Integer(pivot.row, 4)
       << "   pivot col = " << common::Integer(pivot.column, 4);
  line.End();
}

void PrintIteration(std::ostream& out, const LpRun& run, bool diag_output) {
  const Real value = ObjectiveValue(run);
  common::ReportLine line(out);
  line << "\n    ITER = " << common::Integer(run.iteration, 0)
       << "  COST = " << common::Scientific(value, LONG_FORM);
  line.End();
  if (!diag_output) return;
  // No tolerance here: every basic column off its bounds is listed.
  for (int j = 1; j <= run.var_count; ++j) {
    // Row 0 marks a column outside the basis, which has no constraint row to name.
    if (run.basic_row[j] == 0) continue;
    if (run.x_val[j] > run.x_max[j]) {
      // A basic column at 5.5 with upper bound 1 is listed with 4.5.
      WriteViolation(line, run.basic_row[j], run.x_val[j] - run.x_max[j]);
    }
    if (run.x_val[j] < run.x_min[j]) {
      WriteViolation(line, run.basic_row[j], run.x_min[j] - run.x_val[j]);
    }
  }
}

}  // namespace linopt
