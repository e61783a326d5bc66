#include "common/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace common {

namespace {

const ProgramInfo GRIDFLOW{"gridflow", "AC load flow of a network of up to 25 buses."};

struct Outcome {
  std::optional<int> status;
  std::string out;
  std::string err;
};

Outcome Invoke(std::vector<const char*> args) {
  std::ostringstream out, err;
  Outcome o;
  o.status = HandleCommandLine(GRIDFLOW, std::span<const char* const>(args), out, err);
  o.out = out.str();
  o.err = err.str();
  return o;
}

TEST(CommandLine, NoArgumentsLetsTheDialogRunAndWritesNothing) {
  Outcome o = Invoke({});
  EXPECT_FALSE(o.status.has_value());
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, "");
}

TEST(CommandLine, HelpGivesUsageAndTheManualPage) {
  Outcome o = Invoke({"--help"});
  ASSERT_TRUE(o.status.has_value());
  EXPECT_EQ(*o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out.rfind("Usage: gridflow [--help | --version]\n", 0), 0u) << o.out;
  EXPECT_NE(o.out.find("AC load flow of a network of up to 25 buses.\n"), std::string::npos);
  EXPECT_NE(o.out.find("man gridflow\n"), std::string::npos);
}

TEST(CommandLine, VersionGivesNameAndProjectVersion) {
  Outcome o = Invoke({"--version"});
  ASSERT_TRUE(o.status.has_value());
  EXPECT_EQ(*o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out, "gridflow (powerstudies) " + std::string(ProjectVersion()) + "\n");
}

TEST(CommandLine, ProjectVersionIsThreeNumbers) {
  std::string v(ProjectVersion());
  int dots = 0;
  for (char c : v) {
    if (c == '.') {
      ++dots;
    } else {
      EXPECT_TRUE(c >= '0' && c <= '9') << v;
    }
  }
  EXPECT_EQ(dots, 2) << v;
  EXPECT_NE(v.front(), '.');
  EXPECT_NE(v.back(), '.');
}

TEST(CommandLine, AnyOtherArgumentIsOneLineOnErrorAndStatusTwo) {
  struct Case {
    std::vector<const char*> args;
    const char* message;
  };
  const Case cases[] = {
      {{"x"}, "gridflow: unknown argument 'x'; try gridflow --help\n"},
      {{"-h"}, "gridflow: unknown argument '-h'; try gridflow --help\n"},
      {{"--HELP"}, "gridflow: unknown argument '--HELP'; try gridflow --help\n"},
      {{""}, "gridflow: unknown argument ''; try gridflow --help\n"},
      {{"net.dat", "--help"}, "gridflow: unknown argument 'net.dat'; try gridflow --help\n"},
      {{"--help", "extra"}, "gridflow: unexpected argument 'extra'; try gridflow --help\n"},
      {{"--version", "--help"}, "gridflow: unexpected argument '--help'; try gridflow --help\n"},
  };
  for (const Case& c : cases) {
    Outcome o = Invoke(c.args);
    ASSERT_TRUE(o.status.has_value()) << c.message;
    EXPECT_EQ(*o.status, 2) << c.message;
    EXPECT_EQ(o.out, "") << c.message;
    EXPECT_EQ(o.err, c.message);
  }
}

}  // namespace

}  // namespace common
