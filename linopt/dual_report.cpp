/*
 * Writes the shadow prices and reduced costs of a finished simplex run as two text tables.
 * ReportDuals picks by outcome between nothing, a warning plus tables, and tables alone; it has
 * the values computed from the run and passes them to PrintDuals for layout.
 */
#include "linopt/dual_report.h"

#include "common/number_format.h"
#include "common/report_line.h"
#include "linopt/simplex_run.h"

namespace linopt {

namespace {

// Leaves 14 - 6 - 1 = 7 characters before the point, so -999999.5 still fits; a wider value is
// written in full and pushes the rest of its line right.
constexpr int VALUE_WIDTH = 14;
constexpr int VALUE_DECIMALS = 6;

}  // namespace

void PrintDuals(std::ostream& out, const LpProblem& problem, const DualValues& duals) {
  common::ReportLine line(out);
  line << "\n SHADOW PRICES \nCONSTRAINT       PRICE";
  line.End();
  for (int i = 1; i <= problem.constraint_count; ++i) {
    line << common::Integer(i, 2) << "  "
         << common::Fixed(duals.price[i], VALUE_WIDTH, VALUE_DECIMALS);
    line.End();
  }
  line << "\n REDUCED COSTS \nVARIABLE   REDUCED COST";
  line.End();
  for (int j = 1; j <= problem.var_count; ++j) {
    line << common::Integer(j, 2) << "  "
         << common::Fixed(duals.reduced_cost[j], VALUE_WIDTH, VALUE_DECIMALS) << "  "
         << problem.var_desc[j];
    line.End();
  }
}

void ReportDuals(const LpProblem& problem, const LpRun& run, LpOutcome outcome,
                 std::ostream& report) {
  if (outcome == LpOutcome::kInfeasible) return;
  if (outcome == LpOutcome::kIterationLimit) {
    report << " Stopped at the iteration limit: these prices are not those of an optimum\n";
  }
  PrintDuals(report, problem, ComputeDuals(run));
}

}  // namespace linopt
