#include "linopt/progress_lines.h"

#include "common/number_format.h"
#include "common/report_line.h"
#include "linopt/dual_simplex.h"

namespace linopt {

namespace {

constexpr int LONG_FORM = 17;

void WriteViolation(common::ReportLine& line, int row, Real amount) {
  line << " constraint " << common::Integer(row, 0)
       << " violation = " << common::Scientific(amount, LONG_FORM);
  line.End();
}

}  // namespace

void PrintPivot(std::ostream& out, const LpProblem& lp) {
  common::ReportLine line(out);
  line << " pivot row = " << common::Integer(lp.pivot_row, 4)
       << "   pivot col = " << common::Integer(lp.pivot_col, 4);
  line.End();
}

void PrintIteration(std::ostream& out, const LpProblem& lp) {
  const Real value = ObjectiveValue(lp);
  common::ReportLine line(out);
  line << "\n    ITER = " << common::Integer(lp.iteration, 0)
       << "  COST = " << common::Scientific(value, LONG_FORM);
  line.End();
  if (!lp.diag_output) return;
  for (int j = 1; j <= lp.var_count; ++j) {
    if (lp.basic_row[j] == 0) continue;
    if (lp.x_val[j] > lp.x_max[j]) WriteViolation(line, lp.basic_row[j], lp.x_val[j] - lp.x_max[j]);
    if (lp.x_val[j] < lp.x_min[j]) WriteViolation(line, lp.basic_row[j], lp.x_min[j] - lp.x_val[j]);
  }
}

}  // namespace linopt
