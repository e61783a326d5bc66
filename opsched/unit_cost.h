#pragma once

#include "opsched/unit_data.h"

namespace opsched {

// The cost of unit u running at `mw` for one hour (R/h): its fuel cost times
// the fuel its heat rate burns for that output, plus its no-load cost. One
// order of operations for every caller, so that equal outputs cost the same
// to the last digit.
inline Real UnitHourlyCost(const UnitData& data, int u, Real mw) {
  return data.fuel_cost[u] * mw * data.inc_hr[u] / 1000 + data.no_load_cost[u];
}

}  // namespace opsched
