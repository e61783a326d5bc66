/*
 * Drives the program from a numbered menu: each pass shows the options, reads one number and calls
 * the routine for it. The routines share one Network, so a report or voltage file shows whatever
 * the choices made before it left there.
 */
#include "gridflow/main_menu.h"

#include "gridflow/change_input.h"
#include "gridflow/gauss_seidel.h"
#include "gridflow/input_report.h"
#include "gridflow/newton_raphson.h"
#include "gridflow/solution_report.h"
#include "gridflow/voltage_file.h"

namespace gridflow {

namespace {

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

void RunMainMenu(Network& net, common::Console& console, common::Keyboard& keyboard,
                 common::Printer& printer) {
  // Picked once on entry, so the reports of one run of the loop share a stream.
  std::ostream& reports = net.to_printer ? printer.out() : console.out;
  int option = 0;
  do {
    ShowMenu(console.out);
    option = keyboard.ReadInteger();
    // Done ahead of the switch so that the new printer report is started before its first line is
    // written.
    if (net.to_printer && (option == 1 || option == 4)) printer.NewReport();
    switch (option) {
      case 1:
        PrintInputData(net, reports);
        break;
      case 2:
        GaussSeidelSolve(net, console);
        break;
      case 3:
        NewtonRaphsonSolve(net, console);
        break;
      case 4:
        PrintSolution(net, reports);
        break;
      case 5:
        ChangeInputData(net, console, keyboard);
        break;
      case 6:
        WriteVoltageFile(net, console, keyboard);
        break;
      // An unknown number does nothing and brings the menu up again; 7 also lands here, and the
      // loop condition then ends the loop.
      default:
        break;
    }
  } while (option != QUIT_OPTION);
}

}  // namespace gridflow
