// The faults that every data file can have, whatever program it is for, run
// through the three programs' checks: each gets the same finding, on the
// same line, from gridflow, opsched and linopt.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "common/diagnostics.h"
#include "common/line_splitter.h"
#include "gridflow/data_check.h"
#include "linopt/problem_file_check.h"
#include "opsched/unit_file_check.h"
#include "tests/fixture_file.h"

namespace {

struct Program {
  const char* name;
  // A small file the program accepts, one record a line, LF line ends.
  std::string example;
  std::function<std::vector<common::Finding>(const std::string&)> check;
};

const Program PROGRAMS[] = {
    {"gridflow",
     "TWO BUSES\nLOADS\n2\n1\n1\n1\n1 Hill 0.0 0.0 0.95 1.05\n2 Town 0.5 0.2 0.95 1.05\n"
     "1 0.0 1.04 1.0 -0.5\n1 2 0.02 0.06 0.03 100.0 LINE\n",
     gridflow::CheckNetworkFile},
    {"opsched", "ONE UNIT\nLOADS\n1\nUNIT 1\n2 10 900\n10 20 20\n0 0 1\n2 1\n4 8\n",
     opsched::CheckUnitFile},
    {"linopt", "PLAN\nEARNINGS\n1 1\n-3\n0\n1 < 4\n1 0 100   product\n", linopt::CheckProblemFile},
};

// The findings as "LINE: SEVERITY: MESSAGE" lines, the program's name as PROG.
std::string Findings(const Program& p, const std::string& text) {
  const testing_support::FixtureFile file("shared", text);
  std::string out;
  for (const common::Finding& f : p.check(file.name())) {
    const char* severity = f.severity == common::Severity::kError     ? "error"
                           : f.severity == common::Severity::kWarning ? "warning"
                                                                      : "note";
    out += std::to_string(f.line) + ": " + severity + ": " + f.message + "\n";
  }
  return std::regex_replace(out, std::regex(p.name), "PROG");
}

// `text` with line `line` (from 1) replaced by `replacement`.
std::string WithLine(const std::string& text, int line, const std::string& replacement) {
  std::size_t begin = 0;
  for (int k = 1; k < line; ++k) begin = text.find('\n', begin) + 1;
  return text.substr(0, begin) + replacement + text.substr(text.find('\n', begin));
}

TEST(SharedFindings, OneFaultOneFindingOnOneLineInEveryProgram) {
  const std::string too_long(common::MAX_LINE_LENGTH + 1, '1');
  struct Case {
    const char* what;
    std::function<std::string(const std::string&)> fault;
    const char* findings;
  } cases[] = {
      {"CR LF line ends are line ends",
       [](const std::string& t) { return std::regex_replace(t, std::regex("\n"), "\r\n"); }, ""},
      {"an empty file", [](const std::string&) { return std::string(); },
       "1: error: the file is empty; it begins with two title lines (\"Disk read error \")\n"},
      // A lone CR is an ordinary character: the file is one line.
      {"lone CR line ends",
       [](const std::string& t) { return std::regex_replace(t, std::regex("\n"), "\r"); },
       "1: error: the file ends here, before title line 2 (\"Disk read error \"); PROG reports "
       "it as line 2\n"},
      {"a title line over the limit",
       [&](const std::string& t) { return WithLine(t, 1, too_long); },
       "1: error: line 1 is longer than 1,048,576 characters (\"Disk read error \")\n"},
      {"the first count's line over the limit",
       [&](const std::string& t) { return WithLine(t, 3, too_long); },
       "3: error: line 3 is longer than 1,048,576 characters (\"Disk read error \")\n"},
  };
  for (const Case& c : cases) {
    for (const Program& p : PROGRAMS) {
      EXPECT_EQ(Findings(p, c.fault(p.example)), c.findings) << c.what << ", " << p.name;
    }
  }
}

// A file that opens but cannot be read (a read of /proc/self/mem from its
// start fails): a read failure on the line being read, never an empty file
// or a file that ends.
TEST(SharedFindings, AFileThatFailsToBeReadIsNamedSoOnItsFirstLine) {
  for (const Program& p : PROGRAMS) {
    std::string out;
    for (const common::Finding& f : p.check("/proc/self/mem")) {
      out += std::to_string(f.line) + ": " + f.message + "\n";
    }
    EXPECT_EQ(out, "1: the file cannot be read (Input/output error) (\"Disk read error \")\n")
        << p.name;
  }
}

// A file that cannot be opened: what the dialog says, and where that is
// only its "Disk read error", what the system says of it.
TEST(SharedFindings, AFileThatCannotBeOpenedIsNamedWithItsReason) {
  const std::string too_long_name(300, 'x');
  struct Case {
    std::string path;
    const char* message;
  } cases[] = {
      {"no-such-file.dat", "the file cannot be opened (\"File does not exist\")"},
      {too_long_name, "the file cannot be opened (\"Disk read error \"): File name too long"},
  };
  for (const Case& c : cases) {
    for (const Program& p : PROGRAMS) {
      const std::vector<common::Finding> found = p.check(c.path);
      ASSERT_EQ(found.size(), 1u) << p.name;
      EXPECT_EQ(found[0].line, 0) << p.name;
      EXPECT_EQ(found[0].message, c.message) << p.name;
    }
  }
}

}  // namespace
