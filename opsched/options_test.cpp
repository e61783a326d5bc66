#include "opsched/options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/argument_vector.h"

namespace opsched {

namespace {

struct Parsed {
  std::optional<int> status;
  Options options;
  std::string err;
};

Parsed Parse(std::vector<std::string> args) {
  testing_support::ArgumentVector argv("opsched", std::move(args));
  Parsed p;
  std::ostringstream out;
  std::ostringstream err;
  p.status = ParseOptions(argv.argc(), argv.argv(), p.options, out, err);
  p.err = err.str();
  return p;
}

TEST(ParseOptions, CheckTakesTheFilesThatFollow) {
  struct Case {
    std::vector<std::string> args;
    Mode mode;
    std::vector<std::string> files;
  };
  const Case cases[] = {
      {{}, Mode::kDialog, {}},
      {{"--check", "a.dat"}, Mode::kCheck, {"a.dat"}},
      {{"--check", "a.dat", "-", "b.dat"}, Mode::kCheck, {"a.dat", "-", "b.dat"}},
      {{"a.dat", "--check"}, Mode::kCheck, {"a.dat"}},
      {{"--check", "--", "--odd.dat"}, Mode::kCheck, {"--odd.dat"}},
  };
  for (const Case& c : cases) {
    const Parsed p = Parse(c.args);
    EXPECT_FALSE(p.status.has_value()) << p.err;
    EXPECT_EQ(p.options.mode, c.mode);
    EXPECT_EQ(p.options.files, c.files);
  }
}

TEST(ParseOptions, CheckWithoutAFileIsMisuse) {
  const Parsed p = Parse({"--check"});
  EXPECT_EQ(p.status, 2);
  EXPECT_EQ(p.err, "opsched: --check needs a file; try opsched --help\n");
  EXPECT_EQ(Parse({"--check=a.dat"}).status, 2);
  EXPECT_EQ(Parse({"a.dat"}).status, 2);
}

}  // namespace

}  // namespace opsched
