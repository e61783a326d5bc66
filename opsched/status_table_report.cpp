#include "opsched/status_table_report.h"

#include <ostream>
#include <string>

#include "common/number_format.h"

namespace opsched {

const char* UnitStatusText(UnitSet set, int unit) { return InSet(set, unit) ? "ON  " : "OFF "; }

void WriteRepeated(std::ostream& out, char c, int count) {
  for (int i = 0; i < count; ++i) out.put(c);
}

void PrintStatusTable(const OpschedState& st, std::ostream& out) {
  out << '\n' << "UNIT STATUS TABLE USED IN DYNAMIC PROGRAMMING SEARCH" << '\n';
  out << '\n' << "STATE  UNIT STATUS" << '\n';
  out << "     ";
  for (int u = 1; u <= st.unit_count; ++u) out << common::FormatInteger(u, 4);
  out << '\n';
  WriteRepeated(out, '-', 4 * st.unit_count + 7);
  out << '\n';
  for (int s = 1; s <= st.state_count; ++s) {
    out << common::FormatInteger(s, 4) << "   ";
    for (int u = 1; u <= st.unit_count; ++u) out << UnitStatusText(st.state_units[s], u);
    out << '\n';
  }
}

}  // namespace opsched
