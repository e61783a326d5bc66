/*
 * Tests ParseOptions by its exit status, its exact line on the error stream and the fields it
 * fills. Parse runs one argument list and returns all of these together. A parameterised table
 * covers --duals and --iteration-limit, accepted and refused, while separate tests cover --check.
 * The last test calls ParseOptions directly, to see also that a refusal leaves standard output
 * empty.
 */
#include "linopt/options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/argument_vector.h"
#include "tests/option_parsing.h"

namespace linopt {

namespace {

using Parsed = testing_support::ParsedOptions<Options>;

Parsed Parse(std::vector<std::string> args) {
  return testing_support::ParseArguments<Options>("linopt", std::move(args), ParseOptions);
}

TEST(ParseOptions, CheckTakesTheFilesThatFollow) {
  testing_support::ExpectCheckOptionCases<Options>("linopt", ParseOptions);
}

TEST(ParseOptions, CheckWithoutAFileIsMisuse) {
  const Parsed p = Parse({"--check"});
  EXPECT_EQ(p.status, 2);
  EXPECT_EQ(p.err, "linopt: --check needs a file; try linopt --help\n");
  // The files of --check are operands, so one joined with "=" is refused, and a file name without
  // --check is no valid command line either.
  EXPECT_EQ(Parse({"--check=a.dat"}).status, 2);
  EXPECT_EQ(Parse({"a.dat"}).status, 2);
  const Parsed with_import = Parse({"--check", "a.dat", "--import", "m.mps"});
  EXPECT_EQ(with_import.status, 2);
  EXPECT_EQ(with_import.err,
            "linopt: --check goes alone, without other options; try linopt --help\n");
  // Here only the status is compared, not the message.
  EXPECT_EQ(Parse({"--check", "a.dat", "-o", "out.dat"}).status, 2);
}

// One command line and its expected outcome. When status is not -1, duals and iteration_limit are
// not compared, so refused cases just repeat the defaults there.
struct OptionsCase {
  const char* name;
  std::vector<std::string> arguments;  // after the program's name
  int status;                          // -1: the program goes on
  bool duals;
  int iteration_limit;
  const char* err;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OptionsCase; a failure then shows the case's name instead of the raw bytes.
void PrintTo(const OptionsCase& c, std::ostream* os) { *os << c.name; }

class ParseOptionsCases : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(ParseOptionsCases, FieldsOrRefusal) {
  const OptionsCase& c = GetParam();
  const Parsed p = Parse(c.arguments);
  // nullopt, meaning that the program goes on, becomes -1, which is no exit status of
  // ParseOptions.
  EXPECT_EQ(p.status.value_or(-1), c.status);
  EXPECT_EQ(p.err, c.err);
  if (c.status != -1) return;
  EXPECT_EQ(p.options.mode, Mode::kDialog);
  EXPECT_EQ(p.options.duals, c.duals);
  EXPECT_EQ(p.options.iteration_limit, c.iteration_limit);
}

constexpr const char* LIMIT_REFUSED =
    "linopt: --iteration-limit takes a whole number from 1 to 10000, not '%'; "
    "try linopt --help\n";

// Puts the argument in place of the '%' in LIMIT_REFUSED, so "0" gives "not '0'" and an empty
// argument gives "not ''". The text must keep its '%': without it find returns npos and replace
// throws.
std::string Refused(const std::string& argument) {
  std::string text = LIMIT_REFUSED;
  return text.replace(text.find('%'), 1, argument);
}

// The lambda at the end makes each case's name part of its test's name, so names must be unique
// and hold only letters, digits and underscores. The 40 in cases without a limit is the default
// that Options starts with.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseOptionsCases,
    ::testing::Values(
        OptionsCase{"none", {}, -1, false, 40, ""},
        OptionsCase{"duals", {"--duals"}, -1, true, 40, ""},
        OptionsCase{"limit_separate", {"--iteration-limit", "1000"}, -1, false, 1000, ""},
        OptionsCase{"limit_joined", {"--iteration-limit=1"}, -1, false, 1, ""},
        OptionsCase{"limit_highest", {"--iteration-limit=10000"}, -1, false, 10000, ""},
        OptionsCase{"both_any_order", {"--iteration-limit", "7", "--duals"}, -1, true, 7, ""},
        OptionsCase{"abbreviated", {"--du", "--iter=9"}, -1, true, 9, ""},
        OptionsCase{"limit_missing",
                    {"--iteration-limit"},
                    2,
                    false,
                    40,
                    "linopt: option '--iteration-limit' needs an argument; try linopt --help\n"},
        OptionsCase{"duals_takes_no_argument",
                    {"--duals=yes"},
                    2,
                    false,
                    40,
                    "linopt: unknown argument '--duals=yes'; try linopt --help\n"},
        OptionsCase{"not_with_a_conversion",
                    {"--duals", "--import", "model.mps"},
                    2,
                    false,
                    40,
                    "linopt: --duals goes with the dialog, not with --import; try linopt --help\n"},
        OptionsCase{"not_with_a_check",
                    {"--check", "a.dat", "--iteration-limit", "9"},
                    2,
                    false,
                    40,
                    "linopt: --check goes alone, without other options; try linopt --help\n"},
        OptionsCase{"operand_after_dashes",
                    {"--duals", "--", "--iteration-limit"},
                    2,
                    false,
                    40,
                    "linopt: unknown argument '--iteration-limit'; try linopt --help\n"}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

// Every argument of --iteration-limit that is not a whole number in range
// is refused with one line naming it.
TEST(ParseOptions, IterationLimitOutOfRangeOrNotANumber) {
  // 0 and 10001 lie just outside the range, and "-5" is a number below it. "12x" and "1e3" start
  // with valid digits but don't end there, and 99999999999 overflows an int.
  for (const std::string bad : {"0", "10001", "-5", "+5", "", "12x", " 12", "1e3", "99999999999"}) {
    // The joined form keeps the value attached to its option, so even the empty string arrives as
    // an argument and gets the range message, not the one for a missing argument.
    testing_support::ArgumentVector argv("linopt", {"--iteration-limit=" + bad});
    Options options;
    std::ostringstream out, err;
    EXPECT_EQ(ParseOptions(argv.argc(), argv.argv(), options, out, err), 2) << bad;
    EXPECT_EQ(err.str(), Refused(bad)) << bad;
    EXPECT_EQ(out.str(), "");
  }
}

}  // namespace

}  // namespace linopt
