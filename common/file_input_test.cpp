/*
 * Runs ReadTextFileLines on real files: small fixtures, a missing name, a folder and a FIFO.
 * ReadLines gathers the result, the lines and the failure in one value, so that each test can
 * check them together.
 */
#include "common/file_input.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/text_reader.h"
#include "tests/fixture_file.h"

namespace common {
namespace {

using testing_support::FixtureFile;

// Everything one call hands back; `failure` has a meaning only when `ok` is false.
struct Read {
  bool ok = false;
  std::vector<std::string> lines;
  Finding failure;
};

// The default limit of 1 MiB is ample for the small files; the size tests pass their own.
Read ReadLines(const std::string& name, std::size_t max_bytes = 1 << 20) {
  Read r;
  r.ok = ReadTextFileLines(name, max_bytes, r.lines, r.failure);
  return r;
}

TEST(ReadTextFileLines, LinesWithoutTheirEnds) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},      // CR LF, and a last line without its end
      {"a\rb\n\n", {"a\rb", ""}},  // a CR alone is part of the line
  };
  for (const Case& c : cases) {
    const FixtureFile file("lines", c.text);
    Read r = ReadLines(file.name());
    EXPECT_TRUE(r.ok) << c.text;
    EXPECT_EQ(r.lines, c.lines) << c.text;
  }
}

TEST(ReadTextFileLines, WhatCannotBeReadIsAFindingOnItsLine) {
  struct Case {
    std::string text;
    std::size_t max_bytes;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"a\n" + std::string(MAX_LINE_LENGTH + 1, 'x') + "\n", std::size_t{4} << 20, 2,
       "line longer than 1048576 characters"},
      {std::string(3 << 20, '\n'), std::size_t{2} << 20, 0, "larger than 2 MiB"},
  };
  for (const Case& c : cases) {
    const FixtureFile file("bad", c.text);
    Read r = ReadLines(file.name(), c.max_bytes);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure.line, c.line);
    EXPECT_EQ(r.failure.message, c.message);
  }
  Read missing = ReadLines("no-such-file.txt");
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.failure.message, "cannot open: No such file or directory");
  Read folder = ReadLines(".");
  EXPECT_FALSE(folder.ok);
  EXPECT_EQ(folder.failure.message, "cannot open: it is a directory");
}

TEST(ReadTextFileLines, AFifoWithNoWriterReadsAsEmptyWithoutWaiting) {
  const std::string fifo = testing_support::ProcessFileName("fifo", ".mps");
  // Without the FIFO the rest would test a missing file, so the test stops here if it cannot be
  // made.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  Read r = ReadLines(fifo);  // a blocking open would never return here
  std::remove(fifo.c_str());
  EXPECT_TRUE(r.ok);
  EXPECT_TRUE(r.lines.empty());
}

}  // namespace
}  // namespace common
