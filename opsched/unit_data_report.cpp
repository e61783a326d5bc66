/*
 * Lays out a study as fixed-width text in one pass, from the file name down to the run options. It
 * reads the state and changes nothing in it, so the tables and options have to be filled in before
 * the call. Headings and column widths are set separately, so a change to one needs a matching
 * change to the other.
 */
#include "opsched/unit_data_report.h"

#include <ostream>

#include "common/keyboard.h"
#include "common/number_format.h"
#include "opsched/commitment_states.h"

namespace opsched {

void PrintUnitData(const OpschedState& st, std::ostream& out) {
  out << '\n' << " DATA FILE : " << st.input_file_name << '\n';
  out << '\n' << st.title1 << '\n' << st.title2 << '\n';
  out << '\n' << "UNIT DATA" << '\n' << '\n';
  out << "UNIT  MIN  MAX   INC   NO LOAD "
      << "START  FUEL  MIN UP  MIN DOWN  INIT" << '\n';
  out << "      MW   MW     HR    COST    "
      << "COST  COST  PERIODS PERIODS   STATUS" << '\n';
  for (int u = 1; u <= st.unit_count; ++u) {
    // Fuel cost keeps one decimal, so 1.25 prints as 1.3; the MW, heat rate and other cost columns
    // drop their fractions.
    out << common::Integer(u, 4) << ' ' << common::Fixed(st.min_mw[u], 4, 0) << ' '
        << common::Fixed(st.max_mw[u], 4, 0) << ' ' << common::Fixed(st.inc_hr[u], 6, 0) << ' '
        << common::Fixed(st.no_load_cost[u], 6, 0) << "   " << common::Fixed(st.start_cost[u], 5, 0)
        << ' ' << common::Fixed(st.fuel_cost[u], 3, 1) << "    " << common::Integer(st.min_up[u], 3)
        << "    " << common::Integer(st.min_down[u], 4) << "      "
        << common::Integer(st.init_status[u], 4) << '\n';
  }
  // Width 0 lets the number sit in the sentence without padding.
  out << '\n'
      << "LOAD DATA DURING PERIODS OF " << common::Fixed(st.period_hours, 0, 3) << " HOURS" << '\n';
  out << '\n' << "PERIOD    LOAD" << '\n' << "           MW" << '\n';
  for (int p = 1; p <= st.period_count; ++p) {
    out << common::Integer(p, 4) << "   " << common::Fixed(st.period[p].load, 9, 3) << '\n';
  }
  // Any option other than PRIORITY_ORDER_OPTION prints as complete enumeration.
  out << '\n'
      << (st.order_option == PRIORITY_ORDER_OPTION ? " PRIORITY ORDER " : " COMPLETE ENUMERATION ")
      << '\n';
  out << '\n'
      << "NUMBER OF SEARCH STATES PREVIOUS PERIOD = " << common::Integer(st.search_n, 4) << '\n';
  out << '\n'
      << "NUMBER OF SEARCH STATES PRESENT PERIOD = " << common::Integer(st.search_x, 4) << '\n';
  bool included = common::IsYes(st.updown_answer);
  out << '\n'
      << (included ? " MIN UP/DOWN CONSTRAINTS ARE INCLUDED"
                   : " MIN UP/DOWN CONSTRAINTS ARE NOT INCLUDED")
      << '\n'
      << '\n';
}

}  // namespace opsched
