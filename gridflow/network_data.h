#pragma once

#include <optional>
#include <string>

#include "common/console.h"
#include "common/diagnostics.h"
#include "common/io_status.h"
#include "common/keyboard.h"
#include "gridflow/admittance.h"
#include "gridflow/network.h"

namespace gridflow {

struct GridflowState;

// The session's data file and the status of its file operations: the name
// typed at the first prompt, and the status and line counter that every
// read and write (the voltage file's too) leaves for IoErrorReport.
struct NetworkDataFile {
  std::string input_file_name;  // at most 25 characters
  int file_line = 0;
  common::IoStatus io;
};

// Reads the network data file named file.input_file_name (titles, counts,
// bus, generator and branch records) into `net` and `records`, with the
// checks and refusals of ReadNetworkData, each failure reported on `console`
// with the line being read (file.file_line). True when it stopped on a
// failure or a refusal (file.io.io_failed set). Builds nothing; asks nothing.
bool ReadNetworkFile(NetworkDataFile& file, Network& net, BranchRecords& records,
                     common::Console& console);

// Reads the network data file `path` as ReadNetworkFile does, its console
// captured, for the tool modes: nullopt when it was read, else the refusal
// as an error on the line the reader stopped at, in the reader's words.
std::optional<common::Finding> ReadNetworkFileQuietly(const std::string& path, Network& net,
                                                      BranchRecords& records);

// Asks for the network data file, reads it (titles, counts, bus, generator
// and branch records), asks whether reports go to the printer, and builds
// the bus state (st.run), the branch-end table and ybus. Every item is checked with
// IoErrorReport; data that do not fit the tables (counts over capacity, bus
// numbers out of range or repeated, R = X = 0 ...) are refused with the line
// of the offending item. On any failure it stops at once with
// st.data_file.io.io_failed set; nothing after the failing item is read or
// built.
void ReadNetworkData(GridflowState& st, common::Console& console, common::Keyboard& keyboard);

}  // namespace gridflow
