/*
 * Lays out the data report as fixed-width text, in the order data file name, titles, unit table,
 * loads and run options. It reads the data and options without changing them and computes nothing
 * from them, so the tables must be filled up to their counts beforehand. The headings are written
 * even when a count is zero and no row follows.
 */
#include "opsched/unit_data_report.h"

#include <ostream>

#include "common/keyboard.h"
#include "common/number_format.h"
#include "opsched/commitment_states.h"

namespace opsched {

void PrintUnitData(const UnitData& data, const RunOptions& options, std::string_view file_name,
                   std::ostream& out) {
  out << '\n' << " DATA FILE : " << file_name << '\n';
  out << '\n' << data.title1 << '\n' << data.title2 << '\n';
  out << '\n' << "UNIT DATA" << '\n' << '\n';
  out << "UNIT  MIN  MAX   INC   NO LOAD "
      << "START  FUEL  MIN UP  MIN DOWN  INIT" << '\n';
  out << "      MW   MW     HR    COST    "
      << "COST  COST  PERIODS PERIODS   STATUS" << '\n';
  // Units are numbered from 1, and entry 0 of the tables is not printed. The widths here and the
  // spaces between them line up with the two heading lines above, so change them together. Values
  // are rounded for display: a fuel_cost of 1.25 appears as 1.3, while the MW and the other cost
  // columns show no decimals.
  for (int u = 1; u <= data.unit_count; ++u) {
    out << common::Integer(u, 4) << ' ' << common::Fixed(data.min_mw[u], 4, 0) << ' '
        << common::Fixed(data.max_mw[u], 4, 0) << ' ' << common::Fixed(data.inc_hr[u], 6, 0) << ' '
        << common::Fixed(data.no_load_cost[u], 6, 0) << "   "
        << common::Fixed(data.start_cost[u], 5, 0) << ' ' << common::Fixed(data.fuel_cost[u], 3, 1)
        << "    " << common::Integer(data.min_up[u], 3) << "    "
        << common::Integer(data.min_down[u], 4) << "      "
        << common::Integer(data.init_status[u], 4) << '\n';
  }
  out << '\n'
      << "LOAD DATA DURING PERIODS OF " << common::Fixed(data.period_hours, 0, 3) << " HOURS"
      << '\n';
  out << '\n' << "PERIOD    LOAD" << '\n' << "           MW" << '\n';
  for (int p = 1; p <= data.period_count; ++p) {
    out << common::Integer(p, 4) << "   " << common::Fixed(data.load[p], 9, 3) << '\n';
  }
  // Only PRIORITY_ORDER_OPTION selects the first text; every other value is reported as complete
  // enumeration.
  out << '\n'
      << (options.order_option == PRIORITY_ORDER_OPTION ? " PRIORITY ORDER "
                                                        : " COMPLETE ENUMERATION ")
      << '\n';
  out << '\n'
      << "NUMBER OF SEARCH STATES PREVIOUS PERIOD = " << common::Integer(options.search_n, 4)
      << '\n';
  out << '\n'
      << "NUMBER OF SEARCH STATES PRESENT PERIOD = " << common::Integer(options.search_x, 4)
      << '\n';
  bool included = common::IsYes(options.updown_answer);
  out << '\n'
      << (included ? " MIN UP/DOWN CONSTRAINTS ARE INCLUDED"
                   : " MIN UP/DOWN CONSTRAINTS ARE NOT INCLUDED")
      << '\n'
      << '\n';
}

}  // namespace opsched
