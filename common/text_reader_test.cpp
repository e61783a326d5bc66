#include "common/text_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

#include "tests/fixture_file.h"

namespace common {

namespace {

using testing_support::FixtureFile;

TEST(TextReader, ReadsItemsAcrossLinesAndLineEnds) {
  FixtureFile file("reader", "title line that is long\r\n  12 \t-3\n1.5\r\n\r\n 2e1 x\nlast");
  IoStatus io;
  TextReader reader(io);
  reader.Name(file.name());
  reader.Open();
  EXPECT_EQ(io.pending, 0);
  EXPECT_EQ(reader.Line(), 0);
  EXPECT_EQ(reader.ReadString(10), "title line");
  EXPECT_EQ(reader.Line(), 1);
  reader.SkipLine();
  EXPECT_EQ(reader.ReadInteger(), 12);
  EXPECT_EQ(reader.ReadInteger(), -3);
  EXPECT_EQ(reader.Line(), 2);
  EXPECT_DOUBLE_EQ(reader.ReadReal(), 1.5);
  EXPECT_DOUBLE_EQ(reader.ReadReal(), 20.0);
  EXPECT_EQ(reader.Line(), 5);  // the empty line 4 is passed over as a separator
  EXPECT_EQ(reader.ReadChar(), ' ');
  EXPECT_EQ(reader.ReadChar(), 'x');
  EXPECT_EQ(reader.ReadChar(), TextReader::LINE_END);  // the line end is not passed
  EXPECT_EQ(reader.ReadChar(), TextReader::LINE_END);
  reader.SkipLine();
  EXPECT_EQ(reader.ReadString(80), "last");
  EXPECT_EQ(reader.ReadString(80), "");                // the rest of a begun last line
  EXPECT_EQ(reader.ReadChar(), TextReader::LINE_END);  // the end of the file ends the line
  EXPECT_EQ(io.pending, 0);
  reader.SkipLine();
  EXPECT_EQ(reader.ReadChar(), '\0');
  EXPECT_EQ(io.pending, IO_READ_ERROR);
}

TEST(TextReader, FailuresStayPendingAndBlockLaterReads) {
  FixtureFile file("reader", "1 abc 3\n");
  IoStatus io;
  TextReader reader(io);
  reader.Name(file.name());
  reader.Open();
  EXPECT_EQ(reader.ReadInteger(), 1);
  EXPECT_EQ(reader.ReadInteger(), 0);
  EXPECT_EQ(io.pending, IO_NUMERIC_FORMAT);
  EXPECT_EQ(reader.ReadInteger(), 0);  // blocked until the status is taken
  io.pending = 0;
  EXPECT_EQ(reader.ReadInteger(), 3);
  EXPECT_EQ(reader.ReadInteger(), 0);  // premature end of file
  EXPECT_EQ(io.pending, IO_READ_ERROR);
}

// Each case reads a file with a list of operations, one letter each:
// s ReadString(80), k SkipLine, i ReadInteger, r ReadReal, c ReadChar.
struct EndCase {
  const char* what;
  std::string content;  // written to a file, unless `device` names one
  const char* device;
  const char* operations;
  int failing_operation;  // index of the operation that fails, -1 for none
  int code;
};

TEST(TextReader, WhereAFileEndsOrFails) {
  const std::string longest(MAX_LINE_LENGTH, 'x');
  const EndCase cases[] = {
      {"empty file has no first line", "", nullptr, "s", 0, IO_READ_ERROR},
      {"skipping past the end is no failure", "one\n", nullptr, "kks", 2, IO_READ_ERROR},
      {"second title missing after a last line", "Only title", nullptr, "sks", 2, IO_READ_ERROR},
      {"bare CRs end no line", "T1\rT2\r3\r", nullptr, "sks", 2, IO_READ_ERROR},
      {"integer outside 16 bits", "70000", nullptr, "i", 0, IO_NUMERIC_FORMAT},
      {"real above 1.7E38", "1e39", nullptr, "r", 0, IO_NUMERIC_FORMAT},
      {"end of file right after the MVA limit", "3 1 0.08 0.24 0.025 100.0", nullptr, "iirrrrcsk",
       -1, 0},
      {"a line of the longest length", longest + "\r\n2", nullptr, "ski", -1, 0},
      {"a line one longer", longest + "x\n", nullptr, "s", 0, IO_READ_ERROR},
      {"a long line after the first", "1\n" + longest + "xx", nullptr, "iki", 2, IO_READ_ERROR},
      {"a first line that never ends", "", "/dev/zero", "s", 0, IO_READ_ERROR},
      {"a read failure after opening", "", "/proc/self/mem", "s", 0, IO_READ_ERROR},
  };
  for (const EndCase& c : cases) {
    std::optional<FixtureFile> file;
    if (c.device == nullptr) file.emplace("reader", c.content);
    IoStatus io;
    TextReader reader(io);
    reader.Name(c.device != nullptr ? std::string(c.device) : file->name());
    reader.Open();
    ASSERT_EQ(io.pending, 0) << c.what;
    int failed_at = -1;
    for (int k = 0; c.operations[k] != '\0' && failed_at < 0; ++k) {
      switch (c.operations[k]) {
        case 's':
          reader.ReadString(80);
          break;
        case 'k':
          reader.SkipLine();
          break;
        case 'i':
          reader.ReadInteger();
          break;
        case 'r':
          reader.ReadReal();
          break;
        case 'c':
          reader.ReadChar();
          break;
      }
      if (io.pending != 0) failed_at = k;
    }
    EXPECT_EQ(failed_at, c.failing_operation) << c.what;
    EXPECT_EQ(io.pending, c.code) << c.what;
  }
}

TEST(TextReader, ALoneCrIsAnOrdinaryCharacter) {
  FixtureFile file("reader", "2 So\rth 0.5\r\n");
  IoStatus io;
  TextReader reader(io);
  reader.Name(file.name());
  reader.Open();
  EXPECT_EQ(reader.ReadInteger(), 2);
  std::string read;
  for (char c = reader.ReadChar(); c != TextReader::LINE_END; c = reader.ReadChar()) read += c;
  EXPECT_EQ(read, " So\rth 0.5");  // the CR of the CR LF is not part of the line
  EXPECT_EQ(io.pending, 0);
}

// Reading where one block of the file ends and the next begins.
TEST(TextReader, ItemsAcrossTheBoundaryOfTwoReadBlocks) {
  constexpr std::size_t BLOCK = 65536;  // what one read takes
  const std::string filler_before_cr(BLOCK - 1, 'a');
  const struct {
    const char* what;
    std::string content;
    std::size_t first_line_length;
    int next_integer;  // on the line after the first
  } cases[] = {
      {"CR ends one block, its LF begins the next", filler_before_cr + "\r\n7\n", BLOCK - 1, 7},
      {"LF is the last byte of a block", filler_before_cr + "\n8", BLOCK - 1, 8},
      {"LF is the first byte of a block", std::string(BLOCK, 'a') + "\n9\n", BLOCK, 9},
      {"a line end at the end of both blocks", std::string(2 * BLOCK - 1, 'a') + "\n10",
       2 * BLOCK - 1, 10},
      {"a number across the boundary", std::string(BLOCK - 2, 'a') + "\n-1234\n", BLOCK - 2, -1234},
  };
  for (const auto& c : cases) {
    FixtureFile file("reader", c.content);
    IoStatus io;
    TextReader reader(io);
    reader.Name(file.name());
    reader.Open();
    EXPECT_EQ(reader.ReadString(MAX_LINE_LENGTH).size(), c.first_line_length) << c.what;
    EXPECT_EQ(reader.ReadChar(), TextReader::LINE_END) << c.what;  // the CR is not in the line
    reader.SkipLine();
    EXPECT_EQ(reader.ReadInteger(), c.next_integer) << c.what;
    EXPECT_EQ(io.pending, 0) << c.what;
  }
  // A number whose digits stand on both sides of the boundary.
  FixtureFile file("reader", std::string(BLOCK - 3, ' ') + "123456\n");
  IoStatus io;
  TextReader reader(io);
  reader.Name(file.name());
  reader.Open();
  EXPECT_EQ(reader.ReadInteger(), 0);  // 123456 is outside 16 bits, all digits were read
  EXPECT_EQ(io.pending, IO_NUMERIC_FORMAT);
}

TEST(TextReader, AFifoIsReadWithoutWaitingForAWriter) {
  const std::string name = testing_support::ProcessFileName("reader_fifo", ".dat");
  ASSERT_EQ(mkfifo(name.c_str(), 0600), 0);
  alarm(20);  // a reader that waits for a writer ends the test here
  {
    IoStatus io;
    TextReader reader(io);
    reader.Name(name);
    reader.Open();
    EXPECT_EQ(io.pending, 0);
    reader.ReadString(80);  // no writer: an empty file
    EXPECT_EQ(io.pending, IO_READ_ERROR);
  }
  {
    int writer = open(name.c_str(), O_RDWR);  // a writer that stays
    ASSERT_GE(writer, 0);
    ASSERT_EQ(write(writer, "12 -3\n", 6), 6);
    IoStatus io;
    TextReader reader(io);
    reader.Name(name);
    reader.Open();
    EXPECT_EQ(reader.ReadInteger(), 12);
    EXPECT_EQ(reader.ReadInteger(), -3);
    EXPECT_EQ(io.pending, 0);
    close(writer);
  }
  alarm(0);
  std::remove(name.c_str());
}

TEST(TextReader, OpeningFailuresMapToTheirCodes) {
  const struct {
    const char* name;
    int code;
  } cases[] = {
      {"no_such_file.dat", IO_FILE_NOT_FOUND},
      {"no_such_folder/x.dat", IO_PATH_NOT_FOUND},
      {"", IO_FILE_NOT_FOUND},
      {".", IO_ACCESS_DENIED},
  };
  for (const auto& c : cases) {
    IoStatus io;
    TextReader reader(io);
    reader.Name(c.name);
    reader.Open();
    EXPECT_EQ(io.pending, c.code) << c.name;
  }
}

}  // namespace

}  // namespace common
