#pragma once

#include <iosfwd>
#include <string_view>

#include "opsched/run_options.h"
#include "opsched/unit_data.h"

namespace opsched {

// Writes the data report that opens a study to `out`: the data file's name
// `file_name`, titles, unit data table, period loads, and the run options
// (search-state numbers as typed). Writes are not tested.
void PrintUnitData(const UnitData& data, const RunOptions& options, std::string_view file_name,
                   std::ostream& out);

}  // namespace opsched
