#include "opsched/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/option_parsing.h"

namespace opsched {

namespace {

using Parsed = testing_support::ParsedOptions<Options>;

Parsed Parse(std::vector<std::string> args) {
  return testing_support::ParseArguments<Options>("opsched", std::move(args), ParseOptions);
}

TEST(ParseOptions, CheckTakesTheFilesThatFollow) {
  for (const testing_support::CheckOptionCase& c : testing_support::CheckOptionCases()) {
    const Parsed p = Parse(c.args);
    EXPECT_FALSE(p.status.has_value()) << p.err;
    EXPECT_EQ(p.options.mode, c.check ? Mode::kCheck : Mode::kDialog);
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
