#include "common/text_reader.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/number_syntax.h"
#include "common/os_status.h"

namespace {

bool IsSeparator(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

TextReader::TextReader(IoStatus& io) : io_(io) {}

void TextReader::Name(std::string_view file_name) { name_ = std::string(file_name); }

void TextReader::Open() {
  if (io_.pending != 0) return;
  text_.clear();
  pos_ = 0;
  open_ = false;
  if (name_.empty()) {
    SetPendingStatus(io_, IO_FILE_NOT_FOUND);
    return;
  }
  int fd = ::open(name_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    SetPendingStatus(io_, OpenForReadingStatus(errno, name_));
    return;
  }
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    SetPendingStatus(io_, IO_ACCESS_DENIED);
    return;
  }
  char buffer[4096];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      text_.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      ::close(fd);
      text_.clear();
      SetPendingStatus(io_, IO_READ_ERROR);
      return;
    }
  }
  ::close(fd);
  open_ = true;
}

void TextReader::Close() {
  open_ = false;
  text_.clear();
  pos_ = 0;
}

bool TextReader::AtLineEnd() const {
  if (pos_ >= text_.size()) return true;
  char c = text_[pos_];
  return c == '\n' || (c == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n');
}

std::string TextReader::ReadString(std::size_t max_length) {
  if (Blocked()) return {};
  if (AtEnd()) {
    // A line that is not there at all is missing; the empty rest of a last
    // line without a line end is not.
    if (pos_ == 0 || text_[pos_ - 1] == '\n') SetPendingStatus(io_, IO_READ_ERROR);
    return {};
  }
  std::string result;
  while (!AtLineEnd() && result.size() < max_length) result += text_[pos_++];
  return result;
}

std::string_view TextReader::NextToken() {
  while (pos_ < text_.size() && IsSeparator(text_[pos_])) ++pos_;
  if (AtEnd()) {
    SetPendingStatus(io_, IO_READ_ERROR);
    return {};
  }
  std::size_t start = pos_;
  while (pos_ < text_.size() && !IsSeparator(text_[pos_])) ++pos_;
  return std::string_view(text_).substr(start, pos_ - start);
}

int TextReader::ReadInteger() {
  if (Blocked()) return 0;
  std::string_view token = NextToken();
  if (io_.pending != 0) return 0;
  int value = 0;
  if (!ParseInteger(token, value)) {
    SetPendingStatus(io_, IO_NUMERIC_FORMAT);
    return 0;
  }
  return value;
}

Real TextReader::ReadReal() {
  if (Blocked()) return 0;
  std::string_view token = NextToken();
  if (io_.pending != 0) return 0;
  Real value = 0;
  if (!ParseReal(token, value)) {
    SetPendingStatus(io_, IO_NUMERIC_FORMAT);
    return 0;
  }
  return value;
}

char TextReader::ReadChar() {
  if (Blocked()) return '\0';
  if (AtEnd()) {
    SetPendingStatus(io_, IO_READ_ERROR);
    return '\0';
  }
  if (AtLineEnd()) return '\r';
  return text_[pos_++];
}

void TextReader::SkipLine() {
  if (Blocked()) return;
  while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
  if (pos_ < text_.size()) ++pos_;
}
