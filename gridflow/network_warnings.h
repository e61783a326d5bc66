#pragma once

#include <vector>

#include "common/diagnostics.h"
#include "gridflow/admittance.h"
#include "gridflow/network.h"
#include "gridflow/record_layout.h"

namespace gridflow {

// The warnings about a network that the reader accepted: data the program
// takes as they come but a user almost never means. A branch from a bus to
// itself; a bus with no branch to another bus, or buses with no path to the
// swing bus; q_max below q_min; v_max below v_min; v_sched outside its bus's
// v_min to v_max; two generator records at one bus; a TRAN record whose
// tap_bus or nontap_bus is not an end of its branch, or whose ratio lies
// outside 0.5 to 1.5; a type that reads like TRAN but is not; a bus name
// holding a tab, or longer than the 8 characters kept. `net` and `records`
// are what ReadNetworkFile read (per unit); `layout` gives the lines of the
// bus records and the names read whole. Each warning carries the line of
// its record as the layout gives it; they come in line order. Past a
// record that runs on into the next line the layout no longer knows the
// lines: a warning there has line 0 (a bus there is named "bus K") and
// comes last.
std::vector<common::Finding> NetworkWarnings(const Network& net, const BranchRecords& records,
                                             const RecordLayout& layout);

}  // namespace gridflow
