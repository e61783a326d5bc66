#pragma once

#include "opsched/opsched_state.h"

namespace common {
class Console;
class Keyboard;
class Printer;
}  // namespace common

namespace opsched {

// Asks the questions of one run on the console (answers in st.options) and
// reads the data file into st.data; when the up/down constraints are left
// out, sets every minimum up and down time of st.data to 0. Returns false
// when the run cannot go on: the file could not be read or was refused
// (reported, st.data_file.io.io_failed set; nothing asked after the file
// name), or complete enumeration was chosen for more than
// MAX_ENUMERATED_UNITS units (refused on the console after the option
// number).
bool GetInput(OpschedState& st, common::Console& console, common::Keyboard& keyboard);

// The run loop: options and data, data report and study on the chosen
// stream (its tables through ReportProgress, then its end), then the
// question whether to run again, until it is answered with anything but
// yes.
void RunOpsched(OpschedState& st, common::Console& console, common::Keyboard& keyboard,
                common::Printer& printer);

}  // namespace opsched
