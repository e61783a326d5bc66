#include "common/diagnostics.h"

#include <gtest/gtest.h>

#include <sstream>

namespace common {
namespace {

TEST(Diagnostics, FindingsReadAsCompilersWriteThem) {
  struct Case {
    Finding finding;
    const char* line;
  };
  const Case cases[] = {
      {{8, Severity::kError, "bus record 2 of 4 has 5 values"},
       "net.dat:8: error: bus record 2 of 4 has 5 values\n"},
      {{12, Severity::kWarning, "branch 3 runs from bus 2 to itself"},
       "net.dat:12: warning: branch 3 runs from bus 2 to itself\n"},
      {{9, Severity::kNote, "the reader stopped here"},
       "net.dat:9: note: the reader stopped here\n"},
      {{0, Severity::kError, "cannot be opened"}, "net.dat: error: cannot be opened\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    WriteFinding(out, "net.dat", c.finding);
    EXPECT_EQ(out.str(), c.line);
  }
}

TEST(Diagnostics, SummaryCountsErrorsAndWarningsButNotNotes) {
  struct Case {
    std::vector<Severity> found;
    const char* summary;
  };
  const Case cases[] = {
      {{}, "net.dat: no problems found"},
      {{Severity::kNote}, "net.dat: no problems found"},
      {{Severity::kError}, "net.dat: 1 error"},
      {{Severity::kWarning}, "net.dat: 1 warning"},
      {{Severity::kError, Severity::kNote, Severity::kError, Severity::kWarning},
       "net.dat: 2 errors, 1 warning"},
      {{Severity::kWarning, Severity::kWarning}, "net.dat: 2 warnings"},
  };
  for (const Case& c : cases) {
    FindingCounts counts;
    for (Severity s : c.found) counts.Count({1, s, "m"});
    EXPECT_EQ(FindingSummary("net.dat", counts), c.summary);
  }
}

}  // namespace
}  // namespace common
