/*
 * Takes one problem from the questions to the report, all through `st`: the file read fills
 * st.problem, the starting basis is built from that into st.run, and the simplex run then moves
 * st.run on for the reports.
 */
#include "linopt/session.h"

#include "common/console.h"
#include "common/keyboard.h"
#include "common/printer.h"
#include "linopt/dual_report.h"
#include "linopt/dual_simplex.h"
#include "linopt/lp_solution_report.h"
#include "linopt/question_dialog.h"
#include "linopt/simplex_run.h"

namespace linopt {

int RunSession(LinoptState& st, common::Console& console, common::Keyboard& keyboard,
               common::Printer& printer) {
  try {
    ReadProblem(st, console, keyboard, printer.out());
    if (st.data_file.io.io_failed) return 0;
    std::ostream& report = st.to_printer ? printer.out() : console.out;
    SetupStartingBasis(st.problem, st.run);
    st.outcome = RunSimplex(st.run, SimplexSettings{st.diag_output, st.iteration_limit}, report);
    // Remarks such as a reached iteration limit go to the console even when the report goes to the
    // printer.
    ReportOutcome(st.problem, st.run, st.outcome, st.iteration_limit, console, report);
    if (st.duals) ReportDuals(st.problem, st.run, st.outcome, report);
  } catch (const common::EndOfInput&) {
    // The end of the keyboard's input, before the questions are answered,
    // ends the run.
  }
  return 0;
}

}  // namespace linopt
