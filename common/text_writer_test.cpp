#include "common/text_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/fixture_file.h"
#include "tests/limit_file_size.h"

namespace common {

namespace {

using testing_support::FileText;

std::string FileName(const std::string& what) {
  return testing_support::ProcessFileName("writer_" + what + "_", ".txt");
}

TEST(TextWriter, WritesItemsAndLineEndsInFullReplacingTheFile) {
  const std::string name = FileName("full");
  std::ofstream(name) << "an older file, longer than the new one, all of it replaced\n";
  const std::string long_item(5000, 'x');  // more than the writer holds at once
  IoStatus io;
  std::ostringstream console;
  {
    TextWriter writer(io, console, "\r\n");
    writer.Name(name);
    writer.Create();
    writer.Write("   1 ");
    writer.Write("1.06");
    writer.EndLine();
    writer.Write(long_item);
    writer.EndLine();
    writer.Close();
  }
  EXPECT_EQ(io.pending, 0);
  EXPECT_EQ(console.str(), "");
  EXPECT_EQ(FileText(name), "   1 1.06\r\n" + long_item + "\r\n");
  std::filesystem::remove(name);
}

TEST(TextWriter, AFullDiskFailsOnTheFirstLine) {
  IoStatus io;
  std::ostringstream console;
  TextWriter writer(io, console, "\r\n");
  writer.Name("/dev/full");
  writer.Create();
  ASSERT_EQ(io.pending, 0);
  writer.Write("title");
  writer.EndLine();
  EXPECT_EQ(io.pending, IO_WRITE_ERROR);
}

TEST(TextWriter, AFailureIsPendingAfterTheLineThatMetIt) {
  // A file-size limit stands in for a disk that fills: lines of 40 bytes
  // under a limit of 100 bytes fail on line 3. The child's exit status is
  // the line after which a failure was first pending.
  const std::string name = FileName("limit");
  EXPECT_EXIT(
      {
        testing_support::LimitFileSize(100);
        IoStatus io;
        std::ostringstream console;
        TextWriter writer(io, console, "\r\n");
        writer.Name(name);
        writer.Create();
        for (int line = 1; line <= 5; ++line) {
          writer.Write(std::string(19, 'a'));
          writer.Write(std::string(19, 'b'));
          writer.EndLine();
          if (io.pending == IO_WRITE_ERROR) std::_Exit(line);
        }
        std::_Exit(0);
      },
      testing::ExitedWithCode(3), "");
  std::filesystem::remove(name);
}

}  // namespace

}  // namespace common
