#pragma once

#include "common/console.h"
#include "common/keyboard.h"
#include "gridflow/admittance.h"
#include "gridflow/network.h"

namespace gridflow {

// Reads the network data file named net.input_file_name (titles, counts, bus,
// generator and branch records) into `net` and `records`, with the checks
// and refusals of ReadNetworkData, each failure reported on `console` with
// the line being read (net.file_line). True when it stopped on a failure or
// a refusal (net.io.io_failed set). Builds nothing; asks nothing.
bool ReadNetworkFile(Network& net, BranchRecords& records, common::Console& console);

// Asks for the network data file, reads it (titles, counts, bus, generator
// and branch records), asks whether reports go to the printer, and builds
// the bus state, the branch-end table and ybus. Every item is checked with
// IoErrorReport; data that do not fit the tables (counts over capacity, bus
// numbers out of range or repeated, R = X = 0 ...) are refused with the line
// of the offending item. On any failure it stops at once with net.io.io_failed
// set; nothing after the failing item is read or built.
void ReadNetworkData(Network& net, common::Console& console, common::Keyboard& keyboard);

}  // namespace gridflow
