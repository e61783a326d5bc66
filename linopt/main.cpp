#include <unistd.h>

#include <iostream>

#include "common/command_line.h"
#include "common/console.h"
#include "common/keyboard.h"
#include "common/printer.h"
#include "linopt/dual_simplex.h"
#include "linopt/lp_problem.h"
#include "linopt/lp_solution_report.h"
#include "linopt/question_dialog.h"
#include "linopt/simplex_run.h"

int main(int argc, char** argv) {
  if (auto status = common::HandleCommandLine(
          {"linopt", "Bounded-variable dual simplex solver for linear programmes."}, argc, argv,
          std::cout, std::cerr)) {
    return *status;
  }
  common::PrepareStandardStreams();
  common::Console console(std::cout, isatty(1));
  common::Keyboard keyboard(std::cin);
  common::Printer printer("linopt.prn", console);

  linopt::LpProblem lp;
  linopt::ReadProblem(lp, console, keyboard, printer.out());
  if (lp.io.io_failed) return 0;
  std::ostream& report = lp.to_printer ? printer.out() : console.out;
  linopt::SetupStartingBasis(lp);
  linopt::RunSimplex(lp, report);
  linopt::ReportOutcome(lp, console, report);
  return 0;
}
