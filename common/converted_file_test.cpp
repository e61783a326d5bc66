#include "common/converted_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace common {
namespace {

std::string Scratch(const char* leaf) {
  return (std::filesystem::temp_directory_path() /
          (std::string(leaf) + "." + std::to_string(getpid())))
      .string();
}

TEST(WriteConvertedFile, WritesTheWholeTextToTheFileOrToOut) {
  std::ostringstream out, err;
  EXPECT_TRUE(WriteConvertedFile("", "a\nb\n", out, err));
  EXPECT_EQ(out.str(), "a\nb\n");
  const std::string name = Scratch("converted");
  { std::ofstream(name) << "an older, longer file\n"; }
  EXPECT_TRUE(WriteConvertedFile(name, "new\n", out, err));
  std::ifstream in(name);
  std::stringstream back;
  back << in.rdbuf();
  EXPECT_EQ(back.str(), "new\n");  // replaced, not appended to
  EXPECT_EQ(err.str(), "");
  std::filesystem::remove(name);
}

TEST(WriteConvertedFile, AFailureIsReportedAndLeavesNoPartOfTheFile) {
  std::ostringstream out, err;
  EXPECT_FALSE(WriteConvertedFile("no-such-folder/x.dat", "x\n", out, err));
  EXPECT_EQ(err.str(), "no-such-folder/x.dat: error: cannot write: No such file or directory\n");
  // A device that fails is reported and left where it is.
  std::ostringstream full;
  EXPECT_FALSE(WriteConvertedFile("/dev/full", "x\n", out, full));
  EXPECT_EQ(full.str(), "/dev/full: error: cannot write: No space left on device\n");
  EXPECT_TRUE(std::filesystem::exists("/dev/full"));
  std::ostream gone(nullptr);  // a standard output that takes nothing
  std::ostringstream report;
  EXPECT_FALSE(WriteConvertedFile("", "x\n", gone, report));
  EXPECT_EQ(report.str(), "standard output: error: cannot write\n");
}

}  // namespace
}  // namespace common
