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
  const bool to_printer = net.output_device == "printer";
  std::ostream& reports = to_printer ? printer.out() : console.out;
  do {
    ShowMenu(console.out);
    net.menu_option = keyboard.ReadInteger();
    if (to_printer && (net.menu_option == 1 || net.menu_option == 4)) printer.NewReport();
    switch (net.menu_option) {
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
      default:
        break;
    }
  } while (net.menu_option != QUIT_OPTION);
}

}  // namespace gridflow
