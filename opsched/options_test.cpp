/*
 * Runs ParseOptions on made-up argument lists and checks the exit status and the error text for
 * misuse of --check.
 */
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
  testing_support::ExpectCheckOptionCases<Options>("opsched", ParseOptions);
}

TEST(ParseOptions, CheckWithoutAFileIsMisuse) {
  const Parsed p = Parse({"--check"});
  EXPECT_EQ(p.status, 2);
  EXPECT_EQ(p.err, "opsched: --check needs a file; try opsched --help\n");
  // The option is declared no_argument, so a value joined on with `=` is misuse; files must follow
  // as separate operands.
  EXPECT_EQ(Parse({"--check=a.dat"}).status, 2);
  EXPECT_EQ(Parse({"a.dat"}).status, 2);
}

}  // namespace

}  // namespace opsched
