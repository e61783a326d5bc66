#include "gridflow/options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace gridflow {

namespace {

struct Parsed {
  std::optional<int> status;
  Options options;
  std::string err;
};

Parsed Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "gridflow");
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
  Parsed none = Parse({});
  EXPECT_FALSE(none.status.has_value());
  EXPECT_EQ(none.options.mode, Mode::kDialog);

  Parsed two = Parse({"--check", "a.dat", "-"});
  EXPECT_FALSE(two.status.has_value());
  EXPECT_EQ(two.options.mode, Mode::kCheck);
  EXPECT_EQ(two.options.files, (std::vector<std::string>{"a.dat", "-"}));

  Parsed after = Parse({"a.dat", "--check", "--", "--b.dat"});
  EXPECT_EQ(after.options.mode, Mode::kCheck);
  EXPECT_EQ(after.options.files, (std::vector<std::string>{"a.dat", "--b.dat"}));
}

TEST(ParseOptions, CheckWithoutAFileAndAFileWithoutCheckAreMisuse) {
  Parsed bare = Parse({"--check"});
  EXPECT_EQ(bare.status, 2);
  EXPECT_EQ(bare.err, "gridflow: --check needs a FILE; try gridflow --help\n");
  Parsed file = Parse({"a.dat"});
  EXPECT_EQ(file.status, 2);
  EXPECT_EQ(file.err, "gridflow: unknown argument 'a.dat'; try gridflow --help\n");
}

}  // namespace

}  // namespace gridflow
