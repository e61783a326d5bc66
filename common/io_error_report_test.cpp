/*
 * Checks the reports byte by byte, with a string stream standing in for the screen. Most tests use
 * a console that is not a terminal, where no cursor sequences appear; one turns the terminal on to
 * see them. The state left in IoStatus is checked along with the text.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "common/console.h"
#include "common/io_status.h"

namespace common {

namespace {

struct ReportCase {
  int code;
  int line;
  const char* expected;
};

TEST(IoErrorReport, WritesTheBellTheMessageAndTheLine) {
  // Code 0 writes nothing. Codes 7 and 1000 are not in the table and show the padding to three
  // places and a number wider than that; code 3 keeps the spaces at the end of its text.
  const ReportCase cases[] = {
      {0, 5, ""},
      {2, 0, "\aFile does not exist\n error on line 0 of input file \n"},
      {106, 7, "\aError in numeric format\n error on line 7 of input file \n"},
      {7, 3, "\aUnknown I/O error:    7\n error on line 3 of input file \n"},
      {1000, 12, "\aUnknown I/O error:  1000\n error on line 12 of input file \n"},
      {3, 1, "\aPath not found  \n error on line 1 of input file \n"},
  };
  for (const ReportCase& c : cases) {
    std::ostringstream screen;
    Console console(screen, false);
    // A fresh status for each case, so no code carries over from the one before.
    IoStatus io;
    io.pending = c.code;
    IoErrorReport(io, c.line, console);
    EXPECT_EQ(screen.str(), c.expected) << "code " << c.code;
    EXPECT_EQ(io.io_code, c.code);
    EXPECT_EQ(io.io_failed, c.code != 0);
    EXPECT_EQ(io.pending, 0);
  }
}

TEST(IoErrorReport, NextSuccessfulCallClearsTheFailure) {
  std::ostringstream screen;
  Console console(screen, false);
  IoStatus io;
  io.pending = 100;
  IoErrorReport(io, 4, console);
  EXPECT_TRUE(io.io_failed);
  // The first call took the status, so this one finds 0 pending and reports success.
  IoErrorReport(io, 4, console);
  EXPECT_FALSE(io.io_failed);
  EXPECT_EQ(io.io_code, 0);
}

TEST(IoErrorReport, StartsOnANewLineAfterAPrompt) {
  std::ostringstream screen;
  Console console(screen, false);
  // Leaves the console in the middle of a line, which is why the expected text has a line end
  // ahead of the bell.
  console.out << "Enter name :";
  IoStatus io;
  io.pending = 2;
  IoErrorReport(io, 0, console);
  EXPECT_EQ(screen.str(), "Enter name :\n\aFile does not exist\n error on line 0 of input file \n");
}

TEST(IoErrorReport, OnATerminalClearsRow24EveryTime) {
  std::ostringstream screen;
  Console console(screen, true);
  IoStatus io;
  // Nothing is pending, yet the cursor is placed and the row cleared; no bell or message follows.
  IoErrorReport(io, 1, console);
  EXPECT_EQ(screen.str(), "\x1b[24;1H\x1b[K");
}

TEST(IoRefusalReport, ReadsLikeAFileFailure) {
  std::ostringstream screen;
  Console console(screen, false);
  IoStatus io;
  // The caller's text stands where the table's message would, with the same bell and second line.
  IoRefusalReport(io, 3, console, "More than 25 buses");
  EXPECT_EQ(screen.str(), "\aMore than 25 buses\n error on line 3 of input file \n");
  EXPECT_TRUE(io.io_failed);
}

}  // namespace

}  // namespace common
