#include "linopt/session.h"

#include "common/console.h"
#include "common/printer.h"
#include "linopt/dual_simplex.h"
#include "linopt/lp_solution_report.h"
#include "linopt/question_dialog.h"
#include "linopt/simplex_run.h"

namespace linopt {

int RunSession(LpProblem& lp, common::Console& console, common::Keyboard& keyboard,
               common::Printer& printer) {
  ReadProblem(lp, console, keyboard, printer.out());
  if (lp.io.io_failed) return 0;
  std::ostream& report = lp.to_printer ? printer.out() : console.out;
  SetupStartingBasis(lp);
  RunSimplex(lp, report);
  ReportOutcome(lp, console, report);
  return 0;
}

}  // namespace linopt
