#include "common/check_run.h"

#include <gtest/gtest.h>

#include <sstream>

namespace common {

namespace {

// A check that finds an error in "bad", a warning and a note in "odd", and
// nothing elsewhere.
std::vector<Finding> FakeCheck(const std::string& path) {
  if (path == "bad") return {{4, Severity::kError, "broken"}};
  if (path == "odd") return {{2, Severity::kWarning, "odd"}, {0, Severity::kNote, "see"}};
  return {};
}

TEST(RunFileChecks, FindingsThenOneSummaryPerFile) {
  struct Case {
    std::vector<std::string> files;
    int status;
    const char* output;
  };
  const Case cases[] = {
      {{"good"}, 0, "good: no problems found\n"},
      {{"odd", "good"},
       0,
       "odd:2: warning: odd\nodd: note: see\nodd: 1 warning\n"
       "good: no problems found\n"},
      {{"bad", "odd"},
       1,
       "bad:4: error: broken\nbad: 1 error\n"
       "odd:2: warning: odd\nodd: note: see\nodd: 1 warning\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    EXPECT_EQ(RunFileChecks(c.files, out, FakeCheck), c.status);
    EXPECT_EQ(out.str(), c.output);
  }
}

}  // namespace

}  // namespace common
