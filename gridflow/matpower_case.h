#pragma once

#include <string>
#include <vector>

#include "common/diagnostics.h"
#include "gridflow/power_case.h"

namespace gridflow {

// Parses the lines of a MATPOWER case file (version 2) into `out`: the
// fields mpc.baseMVA, mpc.bus (at least the 13 columns bus_i type Pd Qd Gs Bs
// area Vm Va baseKV zone Vmax Vmin), mpc.gen (at least bus Pg Qg Qmax Qmin Vg
// mBase status), mpc.branch (at least fbus tbus r x b rateA rateB rateC ratio
// angle status) and the optional mpc.bus_name; columns beyond these and other
// fields are ignored. Q limits and rateA may be Inf; every other value that
// is read must be finite. Appends its findings; false at the first error.
bool ParseMatpowerCase(const std::vector<std::string>& lines, PowerCase& out,
                       std::vector<common::Finding>& findings);

}  // namespace gridflow
