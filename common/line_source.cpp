/*
 * Opens files and turns their bytes into lines through a LineSplitter. Next drains the splitter
 * before Refill reads again, because each read overwrites the one block that earlier lines may
 * still view. The end of the bytes and a failed read both set ended_, after which no further read
 * is made.
 */
#include "common/line_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace common {

namespace {

// Bytes taken from the file with one read.
constexpr std::size_t READ_BLOCK = 65536;

}  // namespace

int OpenForReading(const std::string& name) {
  int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  int flags = fcntl(fd, F_GETFL);
  if (flags == -1 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
    // close may change errno, which the caller needs for the reason of the failure.
    int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

long ReadBlock(int fd, char* buffer, std::size_t size) {
  for (;;) {
    ssize_t n = ::read(fd, buffer, size);
    if (n < 0 && errno == EINTR) continue;
    return static_cast<long>(n);
  }
}

int OpenTextFile(const std::string& name, Finding& failure) {
  int fd = OpenForReading(name);
  if (fd < 0) {
    failure = {0, Severity::kError, std::string("cannot open: ") + std::strerror(errno)};
    return -1;
  }
  struct stat info {};
  // Opening a folder for reading succeeds, so only its file type reveals it here.
  if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    failure = {0, Severity::kError, "cannot open: it is a directory"};
    return -1;
  }
  return fd;
}

LineSource::LineSource(int fd) : fd_(fd) {}

// All the bytes go in as one block. With ended_ set nothing is ever read, and fd_ stays -1, so the
// destructor closes nothing.
LineSource::LineSource(std::string_view bytes) {
  splitter_.Feed(bytes);
  ended_ = true;
}

LineSource::~LineSource() {
  if (fd_ >= 0) ::close(fd_);
}

bool LineSource::Refill() {
  if (ended_ || fd_ < 0) return false;
  if (!block_) block_ = std::make_unique_for_overwrite<char[]>(READ_BLOCK);
  long n = ReadBlock(fd_, block_.get(), READ_BLOCK);
  if (n > 0) {
    splitter_.Feed(std::string_view(block_.get(), static_cast<std::size_t>(n)));
    return true;
  }
  // A count of 0 is the plain end of the file and leaves read_error_ at 0, which lets Next hand
  // out a last line without its line end.
  if (n < 0) read_error_ = errno;
  ended_ = true;
  return false;
}

bool LineSource::Next(SplitLine& line) {
  for (;;) {
    if (splitter_.Next(line)) return true;
    if (!Refill()) break;
  }
  // A failed read ends the file where it failed: its unfinished line is not given.
  return read_error_ == 0 && splitter_.Finish(line);
}

}  // namespace common
