/*
 * Thin layer over the system calls for output files, working on bare descriptors and leaving the
 * reason for a failed open or write in errno.
 */
#include "common/file_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace common {

namespace {

constexpr mode_t NEW_FILE_MODE = 0666;  // narrowed by the umask, as fopen does

}  // namespace

int OpenForAppending(const std::string& name) {
  return open(name.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, NEW_FILE_MODE);
}

int OpenForReplacing(const std::string& name) {
  return open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, NEW_FILE_MODE);
}

std::size_t WriteFully(int file, const char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    // A call may take only part of the data, so the next one starts after the bytes already taken.
    ssize_t n = write(file, data + done, size - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n == 0) {
      errno = EIO;  // nothing taken and no reason given: not written
      break;
    } else if (errno != EINTR) {
      break;
    }
  }
  return done;
}

bool CutFileEnd(int file, std::size_t size) {
  if (size == 0) return true;
  off_t end = lseek(file, 0, SEEK_END);
  // A pipe cannot seek, which gives -1. Cutting 30 bytes from a file of 100 leaves 70.
  if (end < 0 || static_cast<std::size_t>(end) < size) return false;
  return ftruncate(file, end - static_cast<off_t>(size)) == 0;
}

void CloseFile(int file) {
  // A failed open's -1 may be passed and is ignored.
  if (file >= 0) close(file);
}

}  // namespace common
