#pragma once

#include "common/console.h"
#include "common/keyboard.h"
#include "gridflow/network.h"

namespace gridflow {

// Asks for the network data file, reads it (titles, counts, bus, generator
// and branch records), asks whether reports go to the printer, and builds
// the bus state, the branch-end table and ybus. Every item is checked with
// IoErrorReport; data that do not fit the tables (counts over capacity, bus
// numbers out of range or repeated, R = X = 0 ...) are refused with the line
// of the offending item. On any failure it stops at once with net.io.io_failed
// set; nothing after the failing item is read or built.
void ReadNetworkData(Network& net, common::Console& console, common::Keyboard& keyboard);

}  // namespace gridflow
