#include "common/text_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "common/number_syntax.h"

namespace {

// A data file in the test's working folder, removed afterwards.
struct DataFile {
  std::string name;
  // Tests run in parallel processes in one folder: one file name each.
  explicit DataFile(const std::string& content)
      : name("reader_test_" + std::to_string(getpid()) + ".dat") {
    std::ofstream(name, std::ios::binary) << content;
  }
  ~DataFile() { std::remove(name.c_str()); }
};

struct SyntaxCase {
  const char* text;
  bool valid;
  Real value;
};

TEST(ParseReal, AcceptsOnlyTheDataFileSyntax) {
  const SyntaxCase cases[] = {
      {"12", true, 12},       {"-3", true, -3},         {"1.5", true, 1.5},
      {"1.", false, 0},       {".5", false, 0},         {"1e3", true, 1000},
      {"-0.5E-3", true, -0.0005}, {"+5", true, 5},      {"abc", false, 0},
      {"1.2.3", false, 0},    {"12x", false, 0},        {"1e", false, 0},
      {"-", false, 0},        {"1.7E38", true, 1.7e38}, {"1.8E38", false, 0},
      {"", false, 0},
  };
  for (const SyntaxCase& c : cases) {
    Real value = -99;
    EXPECT_EQ(ParseReal(c.text, value), c.valid) << c.text;
    if (c.valid) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
  }
}

TEST(ParseInteger, IsSixteenBitsSigned) {
  const struct {
    const char* text;
    bool valid;
    int value;
  } cases[] = {
      {"12", true, 12},   {"-3", true, -3},       {"+5", true, 5},        {"1.5", false, 0},
      {"32767", true, 32767}, {"-32768", true, -32768}, {"32768", false, 0}, {"0007", true, 7},
      {"abc", false, 0},  {"3a", false, 0},
  };
  for (const auto& c : cases) {
    int value = -99;
    EXPECT_EQ(ParseInteger(c.text, value), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

TEST(TextReader, ReadsItemsAcrossLinesAndLineEnds) {
  DataFile file("title line that is long\r\n  12 \t-3\n1.5\r\n\r\n 2e1 x\nlast");
  IoStatus io;
  TextReader reader(io);
  reader.Name(file.name);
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
  EXPECT_EQ(reader.ReadChar(), '\r');  // the line end is not passed
  EXPECT_EQ(reader.ReadChar(), '\r');
  reader.SkipLine();
  EXPECT_EQ(reader.ReadString(80), "last");
  EXPECT_EQ(reader.ReadString(80), "");  // the rest of a begun last line
  EXPECT_EQ(io.pending, 0);
  EXPECT_EQ(reader.ReadChar(), '\0');
  EXPECT_EQ(io.pending, IO_READ_ERROR);
}

TEST(TextReader, FailuresStayPendingAndBlockLaterReads) {
  DataFile file("1 abc 3\n");
  IoStatus io;
  TextReader reader(io);
  reader.Name(file.name);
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

TEST(TextReader, EndOfFileCases) {
  {
    DataFile file("");
    IoStatus io;
    TextReader reader(io);
    reader.Name(file.name);
    reader.Open();
    reader.ReadString(80);  // an empty file has no first line
    EXPECT_EQ(io.pending, IO_READ_ERROR);
  }
  {
    DataFile file("one\n");
    IoStatus io;
    TextReader reader(io);
    reader.Name(file.name);
    reader.Open();
    reader.SkipLine();
    reader.SkipLine();  // skipping is never a failure by itself
    EXPECT_EQ(io.pending, 0);
    reader.ReadString(80);  // a title line that is not there
    EXPECT_EQ(io.pending, IO_READ_ERROR);
  }
  {
    DataFile file("70000 1e39\n");
    IoStatus io;
    TextReader reader(io);
    reader.Name(file.name);
    reader.Open();
    reader.ReadInteger();
    EXPECT_EQ(io.pending, IO_NUMERIC_FORMAT);
    io.pending = 0;
    reader.ReadReal();
    EXPECT_EQ(io.pending, IO_NUMERIC_FORMAT);
  }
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
