/*
 * Runs the program's menu loop: show the options, read a number, carry out the choice on the
 * shared GridflowState, and repeat until quit. The solvers, the data changes and the reports all
 * work on the same network and run state, so each choice sees what the earlier ones left there.
 */
#include "gridflow/main_menu.h"

#include "gridflow/change_input.h"
#include "gridflow/gauss_seidel.h"
#include "gridflow/generator_outputs.h"
#include "gridflow/input_report.h"
#include "gridflow/newton_raphson.h"
#include "gridflow/progress_blocks.h"
#include "gridflow/solution_report.h"
#include "gridflow/voltage_file.h"

namespace gridflow {

namespace {

// Must agree with the number in the menu text, which is typed out there separately, as are the
// case labels below.
constexpr int QUIT_OPTION = 7;

void ShowMenu(std::ostream& out) {
  out << "\n"
         " Menu of options:\n"
         "\n"
         "1 - print input data\n"
         "2 - run Gauss-Seidel loadflow\n"
         "3 - run Newton-Raphson loadflow\n"
         "4 - print solution\n"
         "5 - change input data\n"
         "6 - write voltage solution to a file\n"
         "7 - quit\n"
         "\n"
         "Enter option >";
}

}  // namespace

void RunMainMenu(GridflowState& st, common::Console& console, common::Keyboard& keyboard,
                 common::Printer& printer) {
  // Chosen once, before the loop, so the reports keep this destination for the whole session. Menu
  // and solver messages go to the console either way.
  std::ostream& reports = st.to_printer ? printer.out() : console.out;
  ConsoleProgress progress(console);
  int option = 0;
  do {
    ShowMenu(console.out);
    option = keyboard.ReadInteger();
    // Only options 1 and 4 write to the report stream, and the new report has to be started before
    // their first output.
    if (st.to_printer && (option == 1 || option == 4)) printer.NewReport();
    switch (option) {
      case 1:
        PrintInputData(st.net, st.run, st.data_file.input_file_name, reports);
        break;
      case 2: {
        GaussSeidelOutcome outcome = GaussSeidelSolve(st.net, st.run, progress);
        WriteGaussSeidelEnd(outcome, st.run.iteration, console);
        break;
      }
      case 3: {
        NewtonRaphsonOutcome outcome = NewtonRaphsonSolve(st.net, st.run, st.nr_work, progress);
        WriteNewtonRaphsonEnd(outcome, st.run.iteration, console);
        break;
      }
      case 4:
        // Brings the generator outputs up to date with the present run state before the report
        // reads them.
        ComputeGeneratorOutputs(st.net, st.run);
        PrintSolution(st.net, st.run, st.data_file.input_file_name, reports);
        break;
      case 5:
        ChangeInputData(st.net, st.run, console, keyboard);
        break;
      case 6:
        WriteVoltageFile(st.net, st.run, st.data_file, console, keyboard);
        break;
      // Both 7 and unknown numbers land here and do nothing; 7 then ends the loop, while 9, say,
      // shows the menu again.
      default:
        break;
    }
  } while (option != QUIT_OPTION);
}

}  // namespace gridflow
