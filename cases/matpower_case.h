#pragma once

#include <vector>

#include "cases/case_lines.h"
#include "cases/power_case.h"
#include "common/diagnostics.h"

namespace cases {

// Reads a MATPOWER case file (version 2) from `lines` into `out`, a line at
// a time: the fields mpc.baseMVA, mpc.bus (at least the 13 columns bus_i
// type Pd Qd Gs Bs area Vm Va baseKV zone Vmax Vmin), mpc.gen (at least bus
// Pg Qg Qmax Qmin Vg mBase status, and Pmax Pmin where the rows have them),
// mpc.branch (at least fbus tbus r x b rateA rateB rateC ratio angle status)
// and the optional mpc.bus_name; further columns and other fields are not
// read. Q and P limits and ratings may be Inf; every other value read must
// be finite, and a bus number a whole number from 1 to MAX_MATPOWER_BUS.
// Appends its findings; false at the first error. When the file's first
// statement is not one of a MATPOWER case, sets `not_matpower` and returns
// false without a finding.
bool ReadMatpowerCase(CaseLines& lines, PowerCase& out, std::vector<common::Finding>& findings,
                      bool& not_matpower);

// The largest bus number a MATPOWER case may use: MATPOWER's own cases stay
// far below it.
inline constexpr long MAX_MATPOWER_BUS = 999999999;

}  // namespace cases
