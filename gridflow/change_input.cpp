/*
 * Lets the user alter a network's loads, generator voltages and generator MW from the keyboard.
 * ChangeInputData repeats the menu and calls the function chosen; the two generator functions
 * share GeneratorDialog and hand it the text to list and the assignment to make. Power is typed
 * and shown in MW but held per unit, so it is divided by BASE_MVA on the way in and multiplied by
 * it on the way out.
 */
#include "gridflow/change_input.h"

#include "common/number_format.h"
#include "gridflow/bus_state.h"
#include "gridflow/keyboard_real.h"

namespace gridflow {

namespace {

constexpr int RETURN_OPTION = 4;

void ShowSubMenu(std::ostream& out) {
  out << "\n"
         " Change Input Data Options:\n"
         "\n"
         "1 - change system load\n"
         "2 - change generator scheduled voltage\n"
         "3 - change generator scheduled MW\n"
         "4 - Return to main menu\n"
         "\n"
         "Enter option >";
}

// The dialog shared by the voltage and MW changes: list, prompt, read a bus
// and a value, apply it to every generator of that bus, until bus 0.
template <typename ListLine, typename Apply>
void GeneratorDialog(Network& net, common::Console& console, common::Keyboard& keyboard,
                     const char* heading, const char* prompt, ListLine list_line, Apply apply) {
  // The list is printed again on each pass, so it shows the value just set.
  for (;;) {
    console.out << heading << "\n\n";
    for (int g = 1; g <= net.gen_count; ++g) {
      console.out << "  Generator bus " << common::Integer(net.gen_bus[g], 2) << list_line(g)
                  << "\n";
    }
    console.out << prompt << "\n";
    console.out << " (enter 0 0 to terminate ): \n";
    // Both numbers are read before the bus is tested, which is why the prompt asks for "0 0" to
    // finish.
    int bus = keyboard.ReadInteger(true);
    Real value = ReadKeyboardReal(keyboard);
    if (bus == 0) return;
    // Generators are counted from 1. Those sharing the bus each get the full value, not a share of
    // it; a bus without a generator changes nothing.
    for (int g = 1; g <= net.gen_count; ++g) {
      if (net.gen_bus[g] == bus) apply(g, value);
    }
  }
}

}  // namespace

void ChangeInputData(Network& net, LoadFlowRun& run, common::Console& console,
                     common::Keyboard& keyboard) {
  int option = 0;
  do {
    ShowSubMenu(console.out);
    option = keyboard.ReadInteger();
    switch (option) {
      case 1:
        ChangeSystemLoad(net, console, keyboard);
        break;
      case 2:
        ChangeGeneratorVoltages(net, console, keyboard);
        break;
      case 3:
        ChangeGeneratorMW(net, console, keyboard);
        break;
      // Option 4 and unknown options both do nothing here; the loop condition then leaves on 4 and
      // shows the menu again for the others.
      default:
        break;
    }
  } while (option != RETURN_OPTION);
  InitBusState(net, run);
}

void ChangeSystemLoad(Network& net, common::Console& console, common::Keyboard& keyboard) {
  Real total = 0;
  for (int i = 1; i <= net.bus_count; ++i) total = total + net.p_load[i];
  console.out << " Present total system MW load = " << common::Fixed(BASE_MVA * total, 7, 2)
              << "\n\n";
  console.out << " Enter new total load MW: ";
  Real new_total = ReadKeyboardReal(keyboard) / BASE_MVA;
  // Tested before the loop below divides by the total.
  if (total == 0) {
    // Nothing to scale from: every bus keeps its load.
    console.EndLine();
    console.out << " Present total load is 0; the loads are left unchanged\n";
    return;
  }
  for (int i = 1; i <= net.bus_count; ++i) {
    // P and Q take the same ratio, so each bus keeps its power factor. With a total of 2 pu and a
    // new total of 3, a load of 0.5 becomes 0.75. A new total of 0 clears the loads, and they
    // cannot be scaled up again afterwards.
    net.p_load[i] = (net.p_load[i] * new_total) / total;
    net.q_load[i] = (net.q_load[i] * new_total) / total;
  }
}

void ChangeGeneratorVoltages(Network& net, common::Console& console, common::Keyboard& keyboard) {
  GeneratorDialog(
      net, console, keyboard, " Present generator voltages are : ",
      " Enter generator bus number, a space, new PU scheduled voltage",
      [&](int g) { return " PU sched voltage = " + common::FormatFixed(net.gen_v_sched[g], 5, 3); },
      [&](int g, Real value) { net.gen_v_sched[g] = value; });
}

void ChangeGeneratorMW(Network& net, common::Console& console, common::Keyboard& keyboard) {
  GeneratorDialog(
      net, console, keyboard, " Present generator MW schedules are : ",
      " Enter generator bus number, a space, new scheduled MW ",
      [&](int g) {
        return " scheduled MW = " + common::FormatFixed(BASE_MVA * net.gen_p[g], 7, 2);
      },
      [&](int g, Real value) { net.gen_p[g] = value / BASE_MVA; });
}

}  // namespace gridflow
