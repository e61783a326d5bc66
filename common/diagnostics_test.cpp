/*
 * Checks the exact text of finding lines and closing summaries, the sorted order of findings and
 * the plural forms of counted nouns. The first two tests walk tables of rows, each with a fresh
 * stream or counter so that no result carries over. No file is opened: net.dat is only a name put
 * into the text.
 */
#include "common/diagnostics.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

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
  // A zero count is left out of the summary: in the fifth row two errors, a note and a warning
  // give "2 errors, 1 warning".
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

TEST(Diagnostics, SortByLineKeepsTheOrderOnOneLineAndPutsTheWholeFileLast) {
  std::vector<Finding> findings = {{0, Severity::kNote, "file a"}, {9, Severity::kError, "9a"},
                                   {3, Severity::kWarning, "3a"},  {0, Severity::kNote, "file b"},
                                   {9, Severity::kNote, "9b"},     {3, Severity::kError, "3b"}};
  SortByLine(findings);
  std::vector<std::string> order;
  order.reserve(findings.size());
  for (const Finding& f : findings) order.push_back(f.message);
  EXPECT_EQ(order, (std::vector<std::string>{"3a", "3b", "9a", "9b", "file a", "file b"}));
}

TEST(Diagnostics, CountedNouns) {
  EXPECT_EQ(Counted(1, "error"), "1 error");
  // Zero takes the plural.
  EXPECT_EQ(Counted(0, "warning"), "0 warnings");
  EXPECT_EQ(Counted(1, "branch", "branches"), "1 branch");
  EXPECT_EQ(Counted(2, "branch", "branches"), "2 branches");
}

}  // namespace
}  // namespace common
