#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace linopt {

// linopt --check FILE...: the findings of CheckProblemFile for every file
// ("-" standard input) and a summary line each, on `out`. Returns 0 when no
// file has an error, else 1. Touches no other file.
int RunCheck(const std::vector<std::string>& files, std::ostream& out);

}  // namespace linopt
