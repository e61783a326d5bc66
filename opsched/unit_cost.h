#pragma once

#include "opsched/opsched_state.h"

namespace opsched {

// The cost of unit u running at `mw` for one hour (R/h): its fuel cost times
// the fuel its heat rate burns for that output, plus its no-load cost. One
// order of operations for every caller, so that equal outputs cost the same
// to the last digit.
inline Real UnitHourlyCost(const OpschedState& st, int u, Real mw) {
  return st.fuel_cost[u] * mw * st.inc_hr[u] / 1000 + st.no_load_cost[u];
}

}  // namespace opsched
