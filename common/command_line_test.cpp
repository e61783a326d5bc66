#include "common/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/argument_vector.h"

namespace common {

namespace {

const ProgramInfo GRIDFLOW{"gridflow", "AC load flow of a network of up to 25 buses.",
                           "       gridflow --check FILE...\n",
                           "  --check FILE...   check data files\n"};

constexpr int CHECK = 1000;
constexpr int LIMIT = 1001;
const option OPTIONS[] = {
    {"check", no_argument, nullptr, CHECK},
    {"iteration-limit", required_argument, nullptr, LIMIT},
};

struct Outcome {
  std::optional<int> status;
  std::string out;
  std::string err;
  std::vector<std::string> seen;  // "check", "limit=N", "o=FILE" in order
  std::vector<std::string> operands;
};

Outcome Invoke(std::vector<std::string> args) {
  testing_support::ArgumentVector argv("gridflow", std::move(args));
  Outcome o;
  auto handle = [&](int code, const char* argument) -> std::string {
    if (code == CHECK) o.seen.emplace_back("check");
    if (code == 'o') o.seen.push_back(std::string("o=") + argument);
    if (code == LIMIT) {
      if (std::string(argument) == "0") return "the iteration limit must be 1 to 10000";
      o.seen.push_back(std::string("limit=") + argument);
    }
    return {};
  };
  std::ostringstream out, err;
  o.status = ParseCommandLine(GRIDFLOW, argv.argc(), argv.argv(), OPTIONS, "o:", handle, o.operands,
                              out, err);
  o.out = out.str();
  o.err = err.str();
  return o;
}

TEST(CommandLine, NoArgumentsLetsTheProgramGoOnAndWritesNothing) {
  Outcome o = Invoke({});
  EXPECT_FALSE(o.status.has_value());
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, "");
  EXPECT_TRUE(o.seen.empty());
  EXPECT_TRUE(o.operands.empty());
}

TEST(CommandLine, HelpGivesUsageOptionsAndTheManualPage) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"--check", "--help"}}) {
    Outcome o = Invoke(args);
    ASSERT_TRUE(o.status.has_value());
    EXPECT_EQ(*o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out,
              "Usage: gridflow [--help | --version]\n"
              "       gridflow --check FILE...\n"
              "AC load flow of a network of up to 25 buses.\n"
              "Started without arguments it asks its questions at the prompt; the answers may\n"
              "also come from standard input, one a line.\n"
              "Options:\n"
              "  --check FILE...   check data files\n"
              "The dialog, the data file and the reports: man gridflow\n");
  }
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

TEST(CommandLine, OptionsAndOperandsReachTheProgramInOrder) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> seen;
    std::vector<std::string> operands;
  };
  const Case cases[] = {
      {{"--check", "a.dat", "b.dat"}, {"check"}, {"a.dat", "b.dat"}},
      {{"a.dat", "--check"}, {"check"}, {"a.dat"}},
      {{"--iteration-limit", "9", "-o", "x.dat"}, {"limit=9", "o=x.dat"}, {}},
      {{"--iteration-limit=12", "-ox.dat"}, {"limit=12", "o=x.dat"}, {}},
      {{"--check", "--", "--help", "-"}, {"check"}, {"--help", "-"}},
      {{"--chec", "x"}, {"check"}, {"x"}},  // an unambiguous abbreviation, as in GNU programs
  };
  for (const Case& c : cases) {
    Outcome o = Invoke(c.args);
    EXPECT_FALSE(o.status.has_value()) << o.err;
    EXPECT_EQ(o.seen, c.seen);
    EXPECT_EQ(o.operands, c.operands);
    EXPECT_EQ(o.out + o.err, "");
  }
}

TEST(CommandLine, MisuseIsOneLineOnErrorAndStatusTwo) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"-h"}, "gridflow: unknown argument '-h'; try gridflow --help\n"},
      {{"--HELP"}, "gridflow: unknown argument '--HELP'; try gridflow --help\n"},
      {{"--helpme"}, "gridflow: unknown argument '--helpme'; try gridflow --help\n"},
      {{"--check=x"}, "gridflow: unknown argument '--check=x'; try gridflow --help\n"},
      {{"--iteration-limit"},
       "gridflow: option '--iteration-limit' needs an argument; try gridflow --help\n"},
      {{"-o"}, "gridflow: option '-o' needs an argument; try gridflow --help\n"},
      {{"--iteration-limit", "0"},
       "gridflow: the iteration limit must be 1 to 10000; try gridflow --help\n"},
  };
  for (const Case& c : cases) {
    Outcome o = Invoke(c.args);
    ASSERT_TRUE(o.status.has_value()) << c.message;
    EXPECT_EQ(*o.status, USAGE_ERROR) << c.message;
    EXPECT_EQ(o.out, "") << c.message;
    EXPECT_EQ(o.err, c.message);
  }
}

}  // namespace

}  // namespace common
