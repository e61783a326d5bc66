/*
 * Turns the end of a simplex run into fixed-width text. ReportOutcome picks the console message
 * from the outcome, then, unless the run was infeasible, hands over to PrintLpSolution for the two
 * tables on the report stream. The tables join bounds, coefficients and right-hand sides from the
 * problem with the values in run.x_val, so both arguments must belong to the same model.
 */
#include "linopt/lp_solution_report.h"

#include <cmath>

#include "common/console.h"
#include "common/number_format.h"
#include "common/report_line.h"
#include "linopt/dual_simplex.h"
#include "linopt/simplex_run.h"

namespace linopt {

void PrintLpSolution(std::ostream& out, const LpProblem& problem, const LpRun& run) {
  out << '\n';
  out << " SOLUTION " << '\n';
  out << "         XMIN         X            XMAX       VARIABLE DESCRIPTION " << '\n';
  common::ReportLine line(out);
  for (int j = 1; j <= problem.var_count; ++j) {
    // Nothing is written between XMAX and the description: the blank at the description's own
    // start keeps them apart.
    line << common::Integer(j, 2) << "  " << common::Fixed(problem.x_min[j], 11, 4) << "  "
         << common::Fixed(run.x_val[j], 11, 4) << "  " << common::Fixed(problem.x_max[j], 11, 4)
         << problem.var_desc[j];
    line.End();
  }

  line << "\n CONSTRAINTS \nCONSTRAINT   SUM A*X           B  ";
  line.End();
  for (int i = 1; i <= problem.constraint_count; ++i) {
    Real activity = 0;
    for (int j = 1; j <= problem.var_count; ++j) activity += problem.orig_a[i][j] * run.x_val[j];
    // The test is strict and two-sided whatever the row's type, so a '<' row at 5.0005 against 5
    // is marked although it lies just past its limit.
    const char* binding_mark =
        std::fabs(activity - problem.orig_rhs[i]) < BINDING_TOLERANCE ? "BINDING" : "       ";
    line << common::Integer(i, 2) << "       " << common::Fixed(activity, 11, 4) << "  "
         << problem.con_type[i] << "  " << common::Fixed(problem.orig_rhs[i], 11, 4) << "     "
         << binding_mark;
    line.End();
  }
}

void ReportOutcome(const LpProblem& problem, const LpRun& run, LpOutcome outcome,
                   int iteration_limit, common::Console& console, std::ostream& report) {
  switch (outcome) {
    case LpOutcome::kInfeasible:
      console.out << " infeasible solution ";
      console.EndLine();
      return;
    case LpOutcome::kIterationLimit:
      console.StartMessageLine();
      console.out << " Iteration limit of " << iteration_limit
                  << " reached: the values reported are not a solution\n";
      break;
    case LpOutcome::kOptimal:
      // Rows count from 1, which leaves 0 free to mean that no row is held.
      if (const int row = RowHeldBySlackBound(run); row != 0) {
        const char* bound = problem.con_type[row] == '<' ? "1.0E9" : "-1.0E9";
        console.StartMessageLine();
        // Kept within 80 columns for any row number.
        console.out << " Slack of constraint " << row << " at its bound " << bound
                    << ": the values may not be the optimum\n";
      }
      break;
  }
  PrintLpSolution(report, problem, run);
}

}  // namespace linopt
