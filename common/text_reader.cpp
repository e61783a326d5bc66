/*
 * Reads a file in blocks, gathers one line at a time and serves items from it. FillBuffer supplies
 * bytes, CurrentLine builds line_ from them, and the reading methods advance pos_ within that
 * line. Setting state_ back to kToRead is what makes the next CurrentLine call fetch another line.
 * Failures are left in the IoStatus given by the caller, which the public reads check before doing
 * anything.
 */
#include "common/text_reader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/blank.h"
#include "common/file_input.h"
#include "common/number_syntax.h"
#include "common/os_status.h"

namespace common {

namespace {

// Bytes taken from the file with one read.
constexpr std::size_t READ_BLOCK = 65536;

}  // namespace

TextReader::TextReader(IoStatus& io) : io_(io) {}

TextReader::~TextReader() { Close(); }

void TextReader::Name(std::string_view file_name) { name_ = std::string(file_name); }

void TextReader::Open() {
  if (io_.pending != 0) return;
  Close();
  if (name_.empty()) {
    SetPendingStatus(io_, IO_FILE_NOT_FOUND);
    return;
  }
  // A FIFO that nobody writes reads as an empty file.
  int fd = OpenForReading(name_);
  if (fd < 0) {
    SetPendingStatus(io_, OpenForReadingStatus(errno, name_));
    return;
  }
  struct stat info {};
  // A directory can be opened for reading on POSIX systems and would fail only at the first read,
  // so it is refused here.
  if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    SetPendingStatus(io_, IO_ACCESS_DENIED);
    return;
  }
  fd_ = fd;
}

// Resets all reading state but keeps the name and the allocated block, so the same file can be
// opened again from its start.
void TextReader::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  block_size_ = 0;
  buffer_pos_ = 0;
  file_ended_ = false;
  line_.clear();
  pos_ = 0;
  state_ = LineState::kToRead;
}

bool TextReader::FillBuffer() {
  if (file_ended_) return false;
  if (!block_) block_ = std::make_unique_for_overwrite<char[]>(READ_BLOCK);
  block_size_ = 0;
  buffer_pos_ = 0;
  for (;;) {
    ssize_t n = ::read(fd_, block_.get(), READ_BLOCK);
    if (n > 0) {
      block_size_ = static_cast<std::size_t>(n);
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    // The end is remembered, so the file is not read again until Close resets the flag.
    file_ended_ = true;
    if (n < 0) SetPendingStatus(io_, IO_READ_ERROR);
    return false;
  }
}

bool TextReader::CurrentLine() {
  if (state_ == LineState::kPresent) return true;
  if (state_ == LineState::kAbsent) return false;
  line_.clear();
  pos_ = 0;
  bool line_begun = false;
  bool line_ended = false;
  while (!line_ended) {
    if (buffer_pos_ == block_size_ && !FillBuffer()) break;
    // Set once a byte is available, so an empty line counts as a line while the end of the file
    // after a line feed does not: "a\n" holds one line.
    line_begun = true;
    const char* start = block_.get() + buffer_pos_;
    const char* end = block_.get() + block_size_;
    const char* lf = std::find(start, end, '\n');
    std::size_t take = static_cast<std::size_t>(lf - start);
    // One more than the limit leaves room for the CR of a CR LF.
    if (line_.size() + take > MAX_LINE_LENGTH + 1) {
      SetPendingStatus(io_, IO_READ_ERROR);
      break;
    }
    line_.append(start, take);
    buffer_pos_ += take;
    if (lf != end) {
      ++buffer_pos_;
      line_ended = true;
      // Checked on the gathered line, not the block, so a CR that ended the previous block is
      // found too.
      if (!line_.empty() && line_.back() == '\r') line_.pop_back();
    }
  }
  // The loop lets one extra character through for a CR; if none was removed, the line is too long
  // after all.
  if (line_.size() > MAX_LINE_LENGTH) SetPendingStatus(io_, IO_READ_ERROR);
  if (!line_begun || io_.pending != 0) {
    line_.clear();
    state_ = LineState::kAbsent;
    return false;
  }
  state_ = LineState::kPresent;
  return true;
}

std::string TextReader::ReadString(std::size_t max_length) {
  if (Blocked()) return {};
  if (!CurrentLine()) {
    SetPendingStatus(io_, IO_READ_ERROR);
    return {};
  }
  std::size_t length = std::min(max_length, line_.size() - pos_);
  std::string result = line_.substr(pos_, length);
  pos_ += length;
  return result;
}

// The returned view points into line_, so it must be used before another line is fetched. A token
// never spans two lines.
std::string_view TextReader::NextToken() {
  for (;;) {
    if (!CurrentLine()) {
      SetPendingStatus(io_, IO_READ_ERROR);
      return {};
    }
    while (pos_ < line_.size() && IsBlank(line_[pos_])) ++pos_;
    if (pos_ < line_.size()) break;
    state_ = LineState::kToRead;  // the line end is a separator too
  }
  std::size_t start = pos_;
  while (pos_ < line_.size() && !IsBlank(line_[pos_])) ++pos_;
  return std::string_view(line_).substr(start, pos_ - start);
}

template <typename Number>
Number TextReader::ReadNumber(bool (*parse)(std::string_view, Number&)) {
  if (Blocked()) return 0;
  std::string_view token = NextToken();
  // Without this check an empty token at the end of the file would be parsed as a number and
  // reported as a format error.
  if (io_.pending != 0) return 0;
  Number value = 0;
  // The token is already passed when parsing fails. In "1 abc 3" the second read fails, and once
  // the caller clears the status the next one gives 3.
  if (!parse(token, value)) {
    SetPendingStatus(io_, IO_NUMERIC_FORMAT);
    return 0;
  }
  return value;
}

int TextReader::ReadInteger() { return ReadNumber<int>(ParseInteger); }

Real TextReader::ReadReal() { return ReadNumber<Real>(ParseReal); }

char TextReader::ReadChar() {
  if (Blocked()) return '\0';
  if (!CurrentLine()) {
    SetPendingStatus(io_, IO_READ_ERROR);
    return '\0';
  }
  if (pos_ == line_.size()) return LINE_END;
  return line_[pos_++];
}

void TextReader::SkipLine() {
  if (Blocked()) return;
  // A line not yet fetched is read first so that it can be dropped. At the end of the file the
  // state stays kAbsent and no status is set here.
  if (CurrentLine()) state_ = LineState::kToRead;
}

}  // namespace common
