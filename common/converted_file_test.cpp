#include "common/converted_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/fixture_file.h"
#include "tests/limit_file_size.h"

namespace common {
namespace {

TEST(WriteConvertedFile, WritesTheWholeTextToTheFileOrToOut) {
  std::ostringstream out, err;
  EXPECT_TRUE(WriteConvertedFile("", "a\nb\n", out, err));
  EXPECT_EQ(out.str(), "a\nb\n");
  const std::string name = testing_support::ProcessFileName("converted", ".dat");
  { std::ofstream(name) << "an older, longer file\n"; }
  EXPECT_TRUE(WriteConvertedFile(name, "new\n", out, err));
  EXPECT_EQ(testing_support::FileText(name), "new\n");  // replaced, not appended to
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

// A regular file that took part of the text (here up to a file-size limit)
// is removed: no half-converted file is left to be read as a whole one.
TEST(WriteConvertedFile, APartlyWrittenFileIsRemoved) {
  const std::string name = testing_support::ProcessFileName("partial", ".dat");
  EXPECT_EXIT(
      {
        testing_support::LimitFileSize(4);
        std::ostringstream out;
        std::ostringstream err;
        const bool written = WriteConvertedFile(name, "0123456789\n", out, err);
        const bool reported = err.str() == name + ": error: cannot write: File too large\n";
        std::_Exit(!written && reported ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_FALSE(std::filesystem::exists(name));
  std::filesystem::remove(name);
}

}  // namespace
}  // namespace common
