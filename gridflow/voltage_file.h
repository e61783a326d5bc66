#pragma once

#include "common/console.h"
#include "common/keyboard.h"
#include "gridflow/load_flow_run.h"
#include "gridflow/network.h"
#include "gridflow/network_data.h"

namespace gridflow {

// Asks for a file name and writes the network's two titles and, per bus,
// its number, voltage magnitude (per unit) and angle (radians) of `run` in
// scientific form, with CR LF line ends. Every item is checked with
// IoErrorReport on the session's file status `file`; on a failure it stops
// at once (file.io.io_failed set) and what was written stays. An empty name
// writes the lines to the console.
void WriteVoltageFile(const Network& net, const LoadFlowRun& run, NetworkDataFile& file,
                      common::Console& console, common::Keyboard& keyboard);

}  // namespace gridflow
