#include "common/check_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/fixture_file.h"
#include "tests/limit_file_size.h"

namespace common {

namespace {

// A check that finds an error in "bad", a warning and a note in "odd", and
// nothing elsewhere.
std::vector<Finding> FakeCheck(const std::string& path) {
  if (path == "bad") return {{4, Severity::kError, "broken"}};
  if (path == "odd") return {{2, Severity::kWarning, "odd"}, {0, Severity::kNote, "see"}};
  return {};
}

TEST(RunFileChecks, FindingsThenOneSummaryPerFile) {
  struct Case {
    std::vector<std::string> files;
    int status;
    const char* output;
  };
  const Case cases[] = {
      {{"good"}, 0, "good: no problems found\n"},
      {{"odd", "good"},
       0,
       "odd:2: warning: odd\nodd: note: see\nodd: 1 warning\n"
       "good: no problems found\n"},
      // A name's control characters do not reach the terminal raw.
      {{"new\x1b[2J\x9B.dat"}, 0, "new\\x1B[2J\\x9B.dat: no problems found\n"},
      {{"bad", "odd"},
       1,
       "bad:4: error: broken\nbad: 1 error\n"
       "odd:2: warning: odd\nodd: note: see\nodd: 1 warning\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    EXPECT_EQ(RunFileChecks(c.files, out, FakeCheck), c.status);
    EXPECT_EQ(out.str(), c.output);
  }
}

// Findings that cannot be written leave no clean check behind.
TEST(RunFileChecks, AFailedWriteIsNotSuccess) {
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  EXPECT_EQ(RunFileChecks({"good"}, out, FakeCheck), 1);
}

// A check that reports what the file at `path` holds, as one note.
std::vector<Finding> ContentCheck(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return {{0, Severity::kNote, "holds \"" + text.str() + "\""}};
}

// A pipe or a device is read once, so that the check reads it whole by a
// name of its own; a FIFO nobody writes reads as empty instead of waiting.
TEST(RunFileChecks, PipesAndDevicesAreReadOnce) {
  const std::string fifo = testing_support::ProcessFileName("fifo", "");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::ostringstream out;
  EXPECT_EQ(RunFileChecks({fifo}, out, ContentCheck), 0);
  EXPECT_EQ(out.str(), fifo + ": note: holds \"\"\n" + fifo + ": no problems found\n");
  std::remove(fifo.c_str());

  const testing_support::FixtureFile plain("plain", "T1\n");
  out.str("");
  EXPECT_EQ(RunFileChecks({plain.name()}, out, ContentCheck), 0);
  EXPECT_EQ(out.str(),
            plain.name() + ": note: holds \"T1\n\"\n" + plain.name() + ": no problems found\n");

  // A stream that never ends is cut off, not read into memory whole.
  out.str("");
  EXPECT_EQ(RunFileChecks({"/dev/zero"}, out, ContentCheck), 1);
  EXPECT_EQ(out.str(),
            "/dev/zero: error: a pipe or a device that gives more than 64 MiB; --check reads no "
            "more from one (check a copy in a file)\n/dev/zero: 1 error\n");
}

// A copy that cannot be made whole (here a file-size limit stops it) is an
// error, not half the stream checked as if it were all of it.
TEST(RunFileChecks, AStreamThatCannotBeCopiedWholeIsAnError) {
  EXPECT_EXIT(
      {
        int ends[2];
        if (pipe(ends) != 0) std::_Exit(3);
        const std::string text(20000, 'x');
        if (write(ends[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
          std::_Exit(4);
        }
        close(ends[1]);
        testing_support::LimitFileSize(4096);
        const std::string name = "/proc/self/fd/" + std::to_string(ends[0]);
        std::ostringstream out;
        const int status = RunFileChecks({name}, out, ContentCheck);
        const std::string expected = name +
                                     ": error: a pipe or a device that cannot be copied to be "
                                     "checked (File too large)\n" +
                                     name + ": 1 error\n";
        std::_Exit(status == 1 && out.str() == expected ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

// A file that fails to be read is not an empty file: /proc/self/mem has
// size 0, like an empty file, and its first read fails.
TEST(RunFileChecks, AReadErrorIsNamedNotTakenForTheEnd) {
  std::ostringstream out;
  EXPECT_EQ(RunFileChecks({"/proc/self/mem"}, out, ContentCheck), 1);
  EXPECT_EQ(out.str(),
            "/proc/self/mem: error: the file cannot be read (Input/output error)\n"
            "/proc/self/mem: 1 error\n");
  const testing_support::FixtureFile empty("empty", "");
  out.str("");
  EXPECT_EQ(RunFileChecks({empty.name()}, out, ContentCheck), 0);
  EXPECT_EQ(out.str(),
            empty.name() + ": note: holds \"\"\n" + empty.name() + ": no problems found\n");
}

}  // namespace

}  // namespace common
