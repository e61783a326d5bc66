/*
 * Reads a text file into memory as lines, within limits on the file's bytes and on each line's
 * length. ReadTextFileLines gets a descriptor from OpenTextFile, has SplitLines fill the caller's
 * vector block by block, and closes the descriptor before judging the outcome. SplitLines does not
 * report an overlong line itself: it returns true and leaves `line` over the limit for
 * ReadTextFileLines to find.
 */
#include "common/file_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "common/text_reader.h"

namespace common {

namespace {

constexpr std::size_t READ_BLOCK = 65536;

Finding Failure(int line, std::string message) {
  return {line, Severity::kError, std::move(message)};
}

// Splits what `fd` gives into `lines`; `line` holds the unfinished last one.
bool SplitLines(int fd, std::size_t max_bytes, std::vector<std::string>& lines, std::string& line,
                Finding& failure) {
  std::string block(READ_BLOCK, '\0');
  std::size_t total = 0;
  for (;;) {
    ssize_t n = ::read(fd, block.data(), block.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      failure = Failure(static_cast<int>(lines.size()) + 1,
                        std::string("read failed: ") + std::strerror(errno));
      return false;
    }
    if (n == 0) return true;
    total += static_cast<std::size_t>(n);
    // Checked before the block is split, so no byte past the limit reaches `lines`.
    if (total > max_bytes) {
      failure = Failure(0, "larger than " + std::to_string(max_bytes >> 20) + " MiB");
      return false;
    }
    for (char c : std::string_view(block.data(), static_cast<std::size_t>(n))) {
      if (c == '\n') {
        // `line` outlives the blocks, so a CR that ends one block still pairs with the LF that
        // opens the next.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > MAX_LINE_LENGTH) return true;
        lines.push_back(std::move(line));
        // A moved-from string has no guaranteed content, so it is emptied before reuse.
        line.clear();
        continue;
      }
      // One more than the limit leaves room for the CR of a CR LF.
      if (line.size() > MAX_LINE_LENGTH) return true;
      line += c;
    }
  }
}

}  // namespace

int OpenTextFile(const std::string& name, Finding& failure) {
  int fd = OpenForReading(name);
  if (fd < 0) {
    failure = Failure(0, std::string("cannot open: ") + std::strerror(errno));
    return -1;
  }
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    failure = Failure(0, "cannot open: it is a directory");
    return -1;
  }
  return fd;
}

bool ReadTextFileLines(const std::string& name, std::size_t max_bytes,
                       std::vector<std::string>& lines, Finding& failure) {
  lines.clear();
  int fd = OpenTextFile(name, failure);
  if (fd < 0) return false;
  std::string line;
  bool read = SplitLines(fd, max_bytes, lines, line, failure);
  ::close(fd);
  if (!read) return false;
  if (line.size() > MAX_LINE_LENGTH) {
    failure = Failure(static_cast<int>(lines.size()) + 1,
                      "line longer than " + std::to_string(MAX_LINE_LENGTH) + " characters");
    return false;
  }
  // A final LF leaves `line` empty and adds no extra line; an empty file gives no lines.
  if (!line.empty()) lines.push_back(std::move(line));
  return true;
}

}  // namespace common
