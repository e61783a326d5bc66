#pragma once

#include "common/console.h"
#include "common/keyboard.h"
#include "gridflow/load_flow_run.h"
#include "gridflow/network.h"

namespace gridflow {

// The change-input-data sub-menu: scale the system load, set generator
// scheduled voltages or MW, until option 4; then the bus state `run` is
// rebuilt from the network (InitBusState), so the next solution run starts
// afresh.
void ChangeInputData(Network& net, LoadFlowRun& run, common::Console& console,
                     common::Keyboard& keyboard);

// Scales every bus load, real and reactive, by new total / present total of
// the real loads (MW typed, per unit held). A present total of 0 leaves the
// loads unchanged, with a console line saying so.
void ChangeSystemLoad(Network& net, common::Console& console, common::Keyboard& keyboard);

// Lists the generators' scheduled voltages (per unit) and sets those of a
// typed bus, until bus 0 is typed.
void ChangeGeneratorVoltages(Network& net, common::Console& console, common::Keyboard& keyboard);

// Lists the generators' scheduled MW and sets those of a typed bus (MW typed,
// per unit held), until bus 0 is typed.
void ChangeGeneratorMW(Network& net, common::Console& console, common::Keyboard& keyboard);

}  // namespace gridflow
