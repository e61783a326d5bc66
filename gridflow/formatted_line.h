#pragma once

#include <string>

namespace gridflow {

// One line of a tool's report formatted by printf's rules, without its line
// end: the fixed columns of --solve's and --contingencies' summaries. A
// figure wider than its column is written in full. Cannot fail.
[[gnu::format(printf, 1, 2)]] std::string FormattedLine(const char* format, ...);

}  // namespace gridflow
