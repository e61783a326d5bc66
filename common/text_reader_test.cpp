#include "common/text_reader.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(reader.ReadString(10), "title line");
  reader.SkipLine();
  EXPECT_EQ(reader.ReadInteger(), 12);
  EXPECT_EQ(reader.ReadInteger(), -3);
  EXPECT_DOUBLE_EQ(reader.ReadReal(), 1.5);
  EXPECT_DOUBLE_EQ(reader.ReadReal(), 20.0);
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
