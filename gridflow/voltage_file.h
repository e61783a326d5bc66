#pragma once

#include "common/console.h"
#include "common/keyboard.h"
#include "gridflow/network.h"

namespace gridflow {

// Asks for a file name and writes the two titles and, per bus, its number,
// voltage magnitude (per unit) and angle (radians) in scientific form, with
// CR LF line ends. Every item is checked with IoErrorReport; on a failure it
// stops at once (net.io.io_failed set) and what was written stays. An empty
// name writes the lines to the console.
void WriteVoltageFile(Network& net, common::Console& console, common::Keyboard& keyboard);

}  // namespace gridflow
