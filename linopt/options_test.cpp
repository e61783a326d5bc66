#include "linopt/options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace linopt {

namespace {

struct Parsed {
  std::optional<int> status;
  Options options;
  std::string err;
};

Parsed Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "linopt");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  Parsed p;
  std::ostringstream out;
  std::ostringstream err;
  p.status = ParseOptions(static_cast<int>(args.size()), argv.data(), p.options, out, err);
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
  EXPECT_EQ(p.err, "linopt: --check needs a file; try linopt --help\n");
  EXPECT_EQ(Parse({"--check=a.dat"}).status, 2);
  EXPECT_EQ(Parse({"a.dat"}).status, 2);
  const Parsed with_import = Parse({"--check", "a.dat", "--import", "m.mps"});
  EXPECT_EQ(with_import.status, 2);
  EXPECT_EQ(with_import.err,
            "linopt: --check goes alone, without other options; try linopt --help\n");
  EXPECT_EQ(Parse({"--check", "a.dat", "-o", "out.dat"}).status, 2);
}

}  // namespace

}  // namespace linopt
