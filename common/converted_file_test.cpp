#include "common/converted_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/fixture_file.h"
#include "tests/limit_file_size.h"

namespace common {
namespace {

namespace fs = std::filesystem;

// A folder of one test's own, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() : path_(fs::absolute(testing_support::ProcessFileName("converted", ".d"))) {
    fs::remove_all(path_);
    fs::create_directory(path_);
  }
  ~ScratchFolder() { fs::remove_all(path_); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  // The names in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  fs::path path_;
};

void WriteText(const std::string& name, const std::string& text) {
  std::ofstream(name, std::ios::binary) << text;
}

TEST(WriteConvertedFile, WritesTheWholeTextToTheFileOrToOut) {
  std::ostringstream out, err;
  EXPECT_TRUE(WriteConvertedFile("", "a\nb\n", out, err));
  EXPECT_EQ(out.str(), "a\nb\n");
  const ScratchFolder folder;
  const std::string name = folder / "old.dat";
  WriteText(name, "an older, longer file\n");
  chmod(name.c_str(), 0640);
  EXPECT_TRUE(WriteConvertedFile(name, "new\n", out, err));
  EXPECT_EQ(testing_support::FileText(name), "new\n");  // replaced, not appended to
  struct stat info {};
  ASSERT_EQ(stat(name.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);  // the replaced file's permissions are kept
  // A link is kept and its target replaced; no temporary file is left.
  fs::create_symlink("old.dat", folder / "link.dat");
  EXPECT_TRUE(WriteConvertedFile(folder / "link.dat", "newer\n", out, err));
  EXPECT_TRUE(fs::is_symlink(folder / "link.dat"));
  EXPECT_EQ(testing_support::FileText(name), "newer\n");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"link.dat", "old.dat"}));
  EXPECT_EQ(err.str(), "");
}

TEST(WriteConvertedFile, AFailureIsReportedAndLeavesNoPartOfTheFile) {
  std::ostringstream out, err;
  EXPECT_FALSE(WriteConvertedFile("no-such-folder/x.dat", "x\n", out, err));
  EXPECT_EQ(err.str(), "no-such-folder/x.dat: error: cannot write: No such file or directory\n");
  // A device that fails is reported and left where it is.
  std::ostringstream full;
  EXPECT_FALSE(WriteConvertedFile("/dev/full", "x\n", out, full));
  EXPECT_EQ(full.str(), "/dev/full: error: cannot write: No space left on device\n");
  EXPECT_TRUE(fs::exists("/dev/full"));
  std::ostream gone(nullptr);  // a standard output that takes nothing
  std::ostringstream report;
  EXPECT_FALSE(WriteConvertedFile("", "x\n", gone, report));
  EXPECT_EQ(report.str(), "standard output: error: cannot write\n");
}

// An output that is the input, however it is spelled, is refused and the
// input left byte for byte.
TEST(WriteConvertedFile, TheInputIsNeverTheOutput) {
  const ScratchFolder folder;
  const std::string input = folder / "case.m";
  WriteText(input, "the only copy\n");
  fs::create_symlink("case.m", folder / "link.m");
  fs::create_hard_link(input, folder / "hard.m");
  for (const std::string& output :
       {input, folder / "./case.m", folder / "link.m", folder / "hard.m"}) {
    std::ostringstream out, err;
    EXPECT_FALSE(WriteConvertedFile(output, "converted\n", out, err, input)) << output;
    EXPECT_EQ(err.str(),
              output + ": error: names the input file itself; the input is left as it was\n");
    EXPECT_EQ(testing_support::FileText(input), "the only copy\n");
  }
  std::ostringstream out, err;
  EXPECT_TRUE(WriteConvertedFile(folder / "other.dat", "converted\n", out, err, input));
  EXPECT_EQ(err.str(), "");
}

// The signal that a write past the file-size limit raises in the rows that
// end by a signal: it raises the row's signal, so that SIGINT or SIGTERM
// comes while the temporary file is being written.
volatile std::sig_atomic_t row_signal = 0;
extern "C" void RaiseRowSignal(int /*signal*/) { std::raise(row_signal); }

// A file that is to be replaced (itself or through a link) is left byte for
// byte when the replacement cannot be written in full or SIGINT or SIGTERM
// ends the program before it is: no part of the new text, no temporary file.
TEST(WriteConvertedFile, AFailedOrInterruptedReplacementLeavesTheOldFile) {
  struct Row {
    const char* name;
    bool through_link;
    int signal;  // 0: the size limit alone, the write fails
  };
  const Row rows[] = {
      {"file, size limit", false, 0},    {"link, size limit", true, 0},
      {"file, SIGINT", false, SIGINT},   {"link, SIGINT", true, SIGINT},
      {"file, SIGTERM", false, SIGTERM}, {"link, SIGTERM", true, SIGTERM},
  };
  const std::string old_text = "an old file\r\nof two lines\n";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ScratchFolder folder;
    const std::string target = folder / "old.dat";
    WriteText(target, old_text);
    std::vector<std::string> names{"old.dat"};
    std::string output = target;
    if (row.through_link) {
      fs::create_symlink("old.dat", folder / "link.dat");
      output = folder / "link.dat";
      names.insert(names.begin(), "link.dat");
    }
    const auto child = [&] {
      testing_support::LimitFileSize(old_text.size() / 2);
      if (row.signal != 0) {
        row_signal = row.signal;
        std::signal(SIGXFSZ, RaiseRowSignal);
      }
      std::ostringstream out, err;
      const bool written = WriteConvertedFile(output, std::string(4096, 'n'), out, err);
      const bool reported = err.str() == output + ": error: cannot write: File too large\n";
      std::_Exit(!written && reported ? 1 : 0);
    };
    if (row.signal == 0) {
      EXPECT_EXIT(child(), testing::ExitedWithCode(1), "");
    } else {
      EXPECT_EXIT(child(), testing::KilledBySignal(row.signal), "");
    }
    EXPECT_EQ(testing_support::FileText(target), old_text);
    EXPECT_EQ(folder.Names(), names);
    EXPECT_EQ(fs::is_symlink(output), row.through_link);
  }
}

// A new file that cannot be written in full is not left behind in part.
TEST(WriteConvertedFile, APartlyWrittenNewFileIsNotLeft) {
  const ScratchFolder folder;
  const std::string name = folder / "partial.dat";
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
  EXPECT_TRUE(folder.Names().empty());
}

}  // namespace
}  // namespace common
