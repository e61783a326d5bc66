#include "common/check_run.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

namespace common {

namespace {

// A copy of standard input that can be opened by name more than once; the
// descriptor closes with it. An empty name when no copy could be made
// (the check then reports the file as one that cannot be opened).
class StdinCopy {
 public:
  StdinCopy() {
    fd_ = memfd_create("stdin", MFD_CLOEXEC);
    if (fd_ < 0) return;
    char buffer[65536];
    for (;;) {
      ssize_t n = ::read(0, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      if (!WriteAll(buffer, static_cast<std::size_t>(n))) {
        ::close(fd_);
        fd_ = -1;
        return;
      }
    }
    path_ = "/proc/self/fd/" + std::to_string(fd_);
  }
  ~StdinCopy() {
    if (fd_ >= 0) ::close(fd_);
  }
  StdinCopy(const StdinCopy&) = delete;
  StdinCopy& operator=(const StdinCopy&) = delete;

  const std::string& path() const { return path_; }

 private:
  bool WriteAll(const char* data, std::size_t size) {
    while (size > 0) {
      ssize_t n = ::write(fd_, data, size);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      data += n;
      size -= static_cast<std::size_t>(n);
    }
    return true;
  }

  int fd_ = -1;
  std::string path_;
};

}  // namespace

int RunFileChecks(const std::vector<std::string>& operands, std::ostream& out,
                  const FileCheck& check) {
  bool any_error = false;
  for (const std::string& operand : operands) {
    const bool from_stdin = operand == STDIN_OPERAND;
    std::vector<Finding> findings;
    if (from_stdin) {
      const StdinCopy copy;
      findings = check(copy.path());
    } else {
      findings = check(operand);
    }
    const std::string name = from_stdin ? STDIN_NAME : operand;
    FindingCounts counts;
    for (const Finding& f : findings) {
      WriteFinding(out, name, f);
      counts.Count(f);
    }
    out << FindingSummary(name, counts) << '\n';
    if (counts.errors > 0) any_error = true;
  }
  out.flush();
  return any_error ? 1 : 0;
}

}  // namespace common
