/*
 * Checks how bytes are cut into lines, first on LineSplitter alone with many block sizes, then
 * through LineSource on memory, a pipe, a device, a FIFO and a directory. The line rules sit in
 * one table that is run once per block size, so a result that depended on where a block ends would
 * show up. The remaining tests cover input that never ends a line, has no writer, or cannot be
 * opened or read.
 */
#include "common/line_splitter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "common/line_source.h"
#include "tests/fixture_file.h"

namespace common {
namespace {

// Owns a copy of the text, since the view in a SplitLine is valid only until the splitter's next
// call.
struct Cut {
  std::string text;
  bool too_long = false;
  bool operator==(const Cut&) const = default;
};

// The lines of `bytes` fed in blocks of `block` bytes (0: all at once).
std::vector<Cut> Split(const std::string& bytes, std::size_t block) {
  LineSplitter splitter;
  std::vector<Cut> lines;
  SplitLine line;
  std::size_t step = block == 0 ? std::max<std::size_t>(bytes.size(), 1) : block;
  for (std::size_t at = 0; at < bytes.size(); at += step) {
    splitter.Feed(std::string_view(bytes).substr(at, step));
    // Each block is drained before the next Feed, which would replace the bytes not yet split.
    while (splitter.Next(line)) {
      EXPECT_EQ(line.number, static_cast<int>(lines.size()) + 1);
      lines.push_back({std::string(line.text), line.too_long});
    }
  }
  // Finish gives at most one line, the one whose line end never came.
  if (splitter.Finish(line)) lines.push_back({std::string(line.text), line.too_long});
  return lines;
}

TEST(LineSplitter, CutsLinesByOneRuleWhateverTheBlocks) {
  // The cases around this length test the limit from both sides: with CR LF the line holds one
  // byte more until the CR is taken off, and must still not count as too long.
  const std::string long_line(MAX_LINE_LENGTH, 'x');
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<Cut> lines;
  } cases[] = {
      {"empty file", "", {}},
      {"one empty line", "\n", {{""}}},
      {"LF ends", "a b\nc\n", {{"a b"}, {"c"}}},
      {"CR LF ends", "a\r\nb\r\n", {{"a"}, {"b"}}},
      {"last line without its end", "a\nb", {{"a"}, {"b"}}},
      {"a lone CR is a character", "a\rb\n", {{"a\rb"}}},
      {"a CR at the very end stays", "a\r", {{"a\r"}}},
      {"only one CR of CR CR LF goes", "a\r\r\n", {{"a\r"}}},
      {"blank lines count", "\n\nx\n", {{""}, {""}, {"x"}}},
      {"the longest line", long_line + "\n", {{long_line}}},
      {"the longest line with CR LF", long_line + "\r\n", {{long_line}}},
      {"one more is too long", long_line + "yz\nok\n", {{long_line, true}, {"ok"}}},
      {"too long at the end", long_line + "y", {{long_line, true}}},
      {"a NUL is a character", std::string("a\0b\n", 4), {{std::string("a\0b", 3)}}},
  };
  for (const Case& c : cases) {
    // Blocks of 1 put the CR and the LF of a pair in different blocks, so the CR has to be taken
    // off the carried text. With 65536 the longest line fills exactly 16 blocks and its LF comes
    // alone in the 17th.
    for (std::size_t block : {0, 1, 2, 3, 7, 65536}) {
      EXPECT_EQ(Split(c.bytes, block), c.lines) << c.what << ", blocks of " << block;
    }
  }
}

TEST(LineSplitter, ALineTooLongIsGivenBeforeItsEnd) {
  // Blocks that never end their line must not keep the reader waiting.
  const std::string block(65536, '\0');
  LineSplitter splitter;
  SplitLine line;
  std::size_t fed = 0;
  bool given = false;
  // The bound makes a splitter that never gives the line fail the test instead of looping forever.
  while (!given && fed <= 2 * MAX_LINE_LENGTH) {
    splitter.Feed(block);
    fed += block.size();
    given = splitter.Next(line);
  }
  ASSERT_TRUE(given);
  // Sixteen blocks make exactly 1048576 bytes, which is not yet too long; the seventeenth passes
  // the limit, so fed ends at the limit plus one block.
  EXPECT_LE(fed, MAX_LINE_LENGTH + block.size());
  EXPECT_TRUE(line.too_long);
  EXPECT_EQ(line.number, 1);
  EXPECT_EQ(line.text.size(), MAX_LINE_LENGTH);
  // The rest of it is passed over up to its end; the next line follows.
  splitter.Feed(block);
  // This block holds no LF, so all of it belongs to the line already given.
  EXPECT_FALSE(splitter.Next(line));
  splitter.Feed("tail\nnext\n");
  ASSERT_TRUE(splitter.Next(line));
  EXPECT_EQ(line.text, "next");
  EXPECT_EQ(line.number, 2);
  EXPECT_FALSE(splitter.Finish(line));
}

TEST(LineSource, GivesTheLinesOfBytesAndOfAFile) {
  const std::string bytes = "first\r\nsecond\nthird";
  std::vector<std::string> from_bytes;
  // The braces matter: with parentheses around bytes this would declare a function, not an object.
  LineSource source(std::string_view{bytes});
  SplitLine line;
  while (source.Next(line)) from_bytes.emplace_back(line.text);
  EXPECT_EQ(from_bytes, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(source.LinesRead(), 3);

  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  ASSERT_EQ(write(pipe_ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  // Without a closed write end the reader would wait for more bytes instead of meeting the end of
  // the file.
  close(pipe_ends[1]);
  std::vector<std::string> from_file;
  // The source owns the read end and closes it.
  LineSource file(pipe_ends[0]);
  while (file.Next(line)) from_file.emplace_back(line.text);
  EXPECT_EQ(from_file, from_bytes);
  EXPECT_EQ(file.ReadError(), 0);
}

TEST(LineSource, ADeviceThatNeverEndsItsLineGivesOneLineTooLong) {
  LineSource source(OpenForReading("/dev/zero"));
  SplitLine line;
  ASSERT_TRUE(source.Next(line));
  EXPECT_TRUE(line.too_long);
  // The line is counted when it is given, although its end was never seen.
  EXPECT_EQ(source.LinesRead(), 1);
}

TEST(LineSource, AFifoWithNoWriterReadsAsEmptyWithoutWaiting) {
  const std::string fifo = testing_support::ProcessFileName("fifo", ".txt");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  Finding failure;
  const int fd = OpenTextFile(fifo, failure);  // a blocking open would never return here
  // Removed before the assertion, so the FIFO's name goes away even when the open failed; an open
  // descriptor keeps working without it.
  std::remove(fifo.c_str());
  ASSERT_GE(fd, 0) << failure.message;
  LineSource source(fd);
  SplitLine line;
  EXPECT_FALSE(source.Next(line));
  EXPECT_EQ(source.ReadError(), 0);
}

TEST(LineSource, WhatCannotBeOpenedIsAFinding) {
  Finding failure;
  EXPECT_LT(OpenTextFile("no/such/file", failure), 0);
  EXPECT_EQ(failure.message, "cannot open: No such file or directory");
  // The folder itself opens, so this finding comes from the file type check and not from errno.
  EXPECT_LT(OpenTextFile(".", failure), 0);
  EXPECT_EQ(failure.message, "cannot open: it is a directory");
}

TEST(LineSource, AReadThatFailsEndsTheLinesWithItsError) {
  // A directory opens but cannot be read.
  LineSource source(OpenForReading("/"));
  SplitLine line;
  // The source is built straight from the descriptor, because OpenTextFile would turn the
  // directory away before any read.
  EXPECT_FALSE(source.Next(line));
  EXPECT_EQ(source.ReadError(), EISDIR);
}

}  // namespace
}  // namespace common
