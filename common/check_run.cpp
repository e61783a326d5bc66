#include "common/check_run.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/file_output.h"
#include "common/line_source.h"
#include "common/quoted_text.h"

namespace common {

namespace {

// The most a check takes from a pipe or a device. A data file's items fit
// in far less; a stream that never ends (/dev/zero) must not fill memory.
constexpr std::size_t STREAM_COPY_LIMIT = std::size_t{64} << 20;

// A copy of what a pipe or a device gives, kept in an anonymous in-memory
// file that can be opened by name more than once (the reader and the
// layout pass each read it from the start); the descriptors close with it.
class StreamCopy {
 public:
  // Copies from `source` (taken over and closed).
  explicit StreamCopy(int source) {
    fd_ = memfd_create("check", MFD_CLOEXEC);
    if (fd_ < 0) error_ = errno;
    if (fd_ >= 0) Copy(source);
    if (source > 2) ::close(source);
    if (fd_ >= 0) path_ = "/proc/self/fd/" + std::to_string(fd_);
  }
  ~StreamCopy() {
    if (fd_ >= 0) ::close(fd_);
  }
  StreamCopy(const StreamCopy&) = delete;
  StreamCopy& operator=(const StreamCopy&) = delete;

  // The name to read the copy by; empty when no copy could be made.
  const std::string& path() const { return path_; }
  // The stream held more than STREAM_COPY_LIMIT.
  bool cut() const { return cut_; }
  // Why the copy could not be made whole (an errno value), or 0.
  int error() const { return error_; }
  // Why the source could not be read to its end (an errno value), or 0.
  int read_error() const { return read_error_; }

 private:
  void Copy(int source) {
    char buffer[65536];
    std::size_t total = 0;
    for (;;) {
      const long n = ReadBlock(source, buffer, sizeof buffer);
      if (n < 0) read_error_ = errno;  // not the end: the rest cannot be read
      if (n <= 0) return;
      total += static_cast<std::size_t>(n);
      if (total > STREAM_COPY_LIMIT) {
        cut_ = true;
        return;
      }
      const auto size = static_cast<std::size_t>(n);
      if (WriteFully(fd_, buffer, size) != size) {
        error_ = errno;
        return;
      }
    }
  }

  int fd_ = -1;
  std::string path_;
  bool cut_ = false;
  int error_ = 0;
  int read_error_ = 0;
};

// A descriptor on `path` when it names a pipe or a device, which can be
// read only once, or a regular file of size 0, which may be one of the
// system's (/proc) that has content all the same and fails to be read:
// opened without waiting for a writer, as the readers do, then made to wait
// on reads. -1 for another regular file, a folder, or a name that cannot be
// opened (the check reads those by name itself).
int OpenStream(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode) ||
      (S_ISREG(info.st_mode) && info.st_size > 0)) {
    return -1;
  }
  return OpenForReading(path);
}

std::vector<Finding> CheckOperand(const std::string& operand, const FileCheck& check) {
  int source = operand == STDIN_OPERAND ? STDIN_FILENO : OpenStream(operand);
  if (source < 0) return check(operand);
  const StreamCopy copy(source);
  if (copy.read_error() != 0) {
    return {{0, Severity::kError,
             std::string("the file cannot be read (") + std::strerror(copy.read_error()) + ")"}};
  }
  if (copy.error() != 0) {
    // Half a copy would be checked as if it were the whole stream.
    return {{0, Severity::kError,
             std::string("a pipe or a device that cannot be copied to be checked (") +
                 std::strerror(copy.error()) + ")"}};
  }
  if (copy.cut()) {
    return {{0, Severity::kError,
             "a pipe or a device that gives more than 64 MiB; --check reads no more from one "
             "(check a copy in a file)"}};
  }
  return check(copy.path());
}

}  // namespace

int RunFileChecks(const std::vector<std::string>& operands, std::ostream& out,
                  const FileCheck& check) {
  bool any_error = false;
  for (const std::string& operand : operands) {
    const std::vector<Finding> findings = CheckOperand(operand, check);
    // A name holding control characters must not reach the terminal raw.
    const std::string name = operand == STDIN_OPERAND ? STDIN_NAME : ShownFileName(operand);
    FindingCounts counts;
    for (const Finding& f : findings) {
      WriteFinding(out, name, f);
      counts.Count(f);
    }
    out << FindingSummary(name, counts) << '\n';
    if (counts.errors > 0) any_error = true;
  }
  out.flush();
  // Findings that could not be written (a full disk, a closed pipe) are not
  // a clean check.
  return any_error || !out ? 1 : 0;
}

}  // namespace common
