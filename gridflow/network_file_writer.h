#pragma once

#include <ostream>

#include "gridflow/network_records.h"

namespace gridflow {

// Writes `records` as a network data file: the two titles, the four counts,
// one line per bus, generator and branch record, LF line ends; reals as
// cases::NumberText writes them, a branch's type word LINE or TRAN followed by its
// tap bus, non-tap bus and ratio. The titles must hold no line end and the
// names no blank. Writes are not checked: the caller tests `out`.
void WriteNetworkFile(const NetworkRecords& records, std::ostream& out);

}  // namespace gridflow
