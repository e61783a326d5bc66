#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace opsched {

// opsched --check FILE...: the findings of CheckUnitFile for every file
// ("-" standard input) and a summary line each, on `out`. Returns 0 when no
// file has an error, else 1. Touches no other file.
int RunCheck(const std::vector<std::string>& files, std::ostream& out);

}  // namespace opsched
