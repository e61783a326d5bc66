#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/argument_vector.h"

namespace testing_support {

// What a program's ParseOptions made of a command line.
template <class Options>
struct ParsedOptions {
  std::optional<int> status;
  Options options;
  std::string err;
};

// Runs `parse` (a program's ParseOptions) on `program` followed by `args`.
template <class Options, class Parse>
ParsedOptions<Options> ParseArguments(const std::string& program, std::vector<std::string> args,
                                      Parse parse) {
  ArgumentVector argv(program, std::move(args));
  ParsedOptions<Options> p;
  std::ostringstream out;
  std::ostringstream err;
  p.status = parse(argv.argc(), argv.argv(), p.options, out, err);
  p.err = err.str();
  return p;
}

// Command lines every program's --check takes the same way: whether they
// ask for the check, and its files in order.
struct CheckOptionCase {
  std::vector<std::string> args;
  bool check;
  std::vector<std::string> files;
};

inline const std::vector<CheckOptionCase>& CheckOptionCases() {
  static const std::vector<CheckOptionCase> cases = {
      {{}, false, {}},
      {{"--check", "a.dat"}, true, {"a.dat"}},
      {{"--check", "a.dat", "-"}, true, {"a.dat", "-"}},
      {{"--check", "a.dat", "-", "b.dat"}, true, {"a.dat", "-", "b.dat"}},
      {{"a.dat", "--check"}, true, {"a.dat"}},
      {{"--check", "--", "--odd.dat"}, true, {"--odd.dat"}},
      {{"a.dat", "--check", "--", "--b.dat"}, true, {"a.dat", "--b.dat"}},
  };
  return cases;
}

// Expects `parse` (a program's ParseOptions) to read each of CheckOptionCases
// as it says: the check or the dialog, and the check's files in order.
template <class Options, class Parse>
void ExpectCheckOptionCases(const std::string& program, Parse parse) {
  using Mode = decltype(Options{}.mode);
  for (const CheckOptionCase& c : CheckOptionCases()) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ParsedOptions<Options> p = ParseArguments<Options>(program, c.args, parse);
    EXPECT_FALSE(p.status.has_value()) << p.err;
    EXPECT_EQ(p.options.mode, c.check ? Mode::kCheck : Mode::kDialog);
    EXPECT_EQ(p.options.files, c.files);
  }
}

}  // namespace testing_support
