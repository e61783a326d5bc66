#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/diagnostics.h"
#include "gridflow/power_case.h"

namespace gridflow {

// The largest case file read: the largest published cases are some tens of
// megabytes, and a file that never ends must not fill the memory.
inline constexpr std::size_t MAX_CASE_FILE_BYTES = 256u << 20;

enum class CaseFormat { kUnknown, kCdf, kMatpower };

// Tells the format of a case file from its content: IEEE Common Data Format
// when its second line begins "BUS DATA FOLLOWS"; a MATPOWER case file when
// its first line that is neither blank nor a % comment begins with
// "function" or "mpc.".
CaseFormat DetectCaseFormat(const std::vector<std::string>& lines);

// Reads the case file `path` in either format into `out`. Appends the
// findings of reading (errors, and warnings where a field needed a default);
// false when it found an error.
bool ReadPowerCase(const std::string& path, PowerCase& out, std::vector<common::Finding>& findings);

}  // namespace gridflow
