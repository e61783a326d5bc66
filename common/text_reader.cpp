/*
 * Reads numbers, strings and characters from a file through one current line. CurrentLine fetches
 * that line when an operation first needs it, `pos_` marks how far it has been used, and `state_`
 * says whether it is still to be read, present or absent. Name comes before Open, and a failure
 * goes into the shared IoStatus, where it blocks further reads until the caller clears it.
 */
#include "common/text_reader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/blank.h"
#include "common/number_syntax.h"
#include "common/os_status.h"

namespace common {

TextReader::TextReader(IoStatus& io) : io_(io) {}

TextReader::~TextReader() { Close(); }

void TextReader::Name(std::string_view file_name) { name_ = std::string(file_name); }

void TextReader::Open() {
  if (io_.pending != 0) return;
  // Closing before the checks below means that a failed Open leaves no earlier file readable.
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
  source_.emplace(fd);
}

void TextReader::Close() {
  source_.reset();
  // The line is a view into the source just destroyed, so it must go too; this also sets Line()
  // back to 0.
  line_ = {};
  pos_ = 0;
  state_ = LineState::kToRead;
}

bool TextReader::CurrentLine() {
  if (state_ == LineState::kPresent) return true;
  if (state_ == LineState::kAbsent) return false;
  pos_ = 0;
  const int before = line_.number;
  if (source_->Next(line_) && !line_.too_long) {
    state_ = LineState::kPresent;
    return true;
  }
  // A failed read or a line too long is status 100 on the line it stopped;
  // at the end of the file the operation decides.
  if (source_->ReadError() != 0) {
    line_.number = before + 1;
    SetPendingStatus(io_, IO_READ_ERROR);
  }
  if (line_.too_long) SetPendingStatus(io_, IO_READ_ERROR);
  line_.text = {};
  // Absent lasts until Close, so later calls do not try the source again.
  state_ = LineState::kAbsent;
  return false;
}

std::string TextReader::ReadString(std::size_t max_length) {
  if (Blocked()) return {};
  if (!CurrentLine()) {
    SetPendingStatus(io_, IO_READ_ERROR);
    return {};
  }
  std::size_t length = std::min(max_length, line_.text.size() - pos_);
  std::string result(line_.text.substr(pos_, length));
  pos_ += length;
  return result;
}

// Stops at the blank after the token without taking it: "  12 \t-3" gives "12" with `pos_` at 4,
// and the next call gives "-3". The result is a view into the current line, so it must be used
// before another line is fetched.
std::string_view TextReader::NextToken() {
  for (;;) {
    if (!CurrentLine()) {
      SetPendingStatus(io_, IO_READ_ERROR);
      return {};
    }
    const std::string_view text = line_.text;
    while (pos_ < text.size() && IsBlank(text[pos_])) ++pos_;
    if (pos_ < text.size()) break;
    state_ = LineState::kToRead;  // the line end is a separator too
  }
  const std::string_view text = line_.text;
  std::size_t start = pos_;
  while (pos_ < text.size() && !IsBlank(text[pos_])) ++pos_;
  return text.substr(start, pos_ - start);
}

template <typename Number>
Number TextReader::ReadNumber(bool (*parse)(std::string_view, Number&)) {
  if (Blocked()) return 0;
  std::string_view token = NextToken();
  // Tells a missing token from a malformed one, so the end of the file stays status 100 and does
  // not become 106.
  if (io_.pending != 0) return 0;
  Number value = 0;
  // The token is already passed when parsing fails, so once the status is cleared reading goes on
  // after it.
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
  if (pos_ == line_.text.size()) return LINE_END;
  return line_.text[pos_++];
}

void TextReader::SkipLine() {
  if (Blocked()) return;
  // The next line is not fetched yet, so Line() still names the skipped one, and skipping the last
  // line raises no status.
  if (CurrentLine()) state_ = LineState::kToRead;
}

}  // namespace common
