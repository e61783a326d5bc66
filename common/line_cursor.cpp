/*
 * Walks a text file through a POSIX descriptor: blocks of bytes are cut into lines, and items,
 * characters or strings are taken from the line held. The reads go through CurrentLine, which
 * loads a line only when none is present, so clearing present_ is what moves the walk on. A line
 * over the limit stops the walk for good, and EndedFinding words the cursor's final state as a
 * finding.
 */
#include "common/line_cursor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "common/blank.h"
#include "common/short_string.h"
#include "common/text_reader.h"

namespace common {

namespace {

constexpr std::size_t READ_BLOCK = 65536;

}  // namespace

LineCursor::LineCursor(const std::string& path) {
  fd_ = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

LineCursor::~LineCursor() {
  if (fd_ >= 0) ::close(fd_);
}

bool LineCursor::NextByte(char& c) {
  if (block_pos_ == block_.size()) {
    if (ended_ || fd_ < 0) return false;
    block_.resize(READ_BLOCK);
    block_pos_ = 0;
    ssize_t n = 0;
    do {
      n = ::read(fd_, block_.data(), READ_BLOCK);
    } while (n < 0 && errno == EINTR);
    // A failed read ends the file as 0 bytes do. The emptied block equals position 0, so later
    // calls come back to the ended_ test and do not read again.
    if (n <= 0) {
      block_.clear();
      ended_ = true;
      return false;
    }
    block_.resize(static_cast<std::size_t>(n));
  }
  c = block_[block_pos_++];
  return true;
}

bool LineCursor::CurrentLine() {
  if (present_) return true;
  // The rest of an overlong line is still unread; going on would take it for a new line.
  if (too_long_) return false;
  line_.clear();
  pos_ = 0;
  char c = 0;
  bool begun = false;
  bool line_end = false;
  while (NextByte(c)) {
    begun = true;
    if (c == '\n') {
      line_end = true;
      break;
    }
    // One more than the limit leaves room for the CR of a CR LF.
    if (line_.size() > MAX_LINE_LENGTH) {
      too_long_ = true;
      // Counted before leaving, so that Line() names the overlong line itself.
      ++line_number_;
      return false;
    }
    line_.push_back(c);
  }
  // A final LF therefore starts no extra empty line, while a last line without its LF still
  // counts.
  if (!begun) return false;
  // A CR is part of the line end only in front of an LF.
  if (line_end && !line_.empty() && line_.back() == '\r') line_.pop_back();
  ++line_number_;
  // A line one character over the limit gets this far; it passes only if that character was the CR
  // just removed.
  if (line_.size() > MAX_LINE_LENGTH) {
    too_long_ = true;
    return false;
  }
  present_ = true;
  return true;
}

std::optional<LineCursor::Item> LineCursor::NextItem() {
  for (;;) {
    if (!CurrentLine()) return std::nullopt;
    while (pos_ < line_.size() && IsBlank(line_[pos_])) ++pos_;
    if (pos_ < line_.size()) break;
    present_ = false;  // the line end is a separator too
  }
  std::size_t start = pos_;
  while (pos_ < line_.size() && !IsBlank(line_[pos_])) ++pos_;
  return Item{line_.substr(start, pos_ - start), line_number_};
}

std::optional<char> LineCursor::ReadChar() {
  if (!CurrentLine()) return std::nullopt;
  // The position does not move, so repeated calls give LINE_END again until SkipLine or NextItem
  // passes the line.
  if (pos_ == line_.size()) return TextReader::LINE_END;
  return line_[pos_++];
}

std::optional<std::string> LineCursor::ReadString(std::size_t max_length) {
  if (!CurrentLine()) return std::nullopt;
  std::string text = line_.substr(pos_, max_length);
  pos_ += text.size();
  return text;
}

void LineCursor::SkipLine() {
  if (CurrentLine()) present_ = false;
}

int LineCursor::ItemsLeftOnLine() const {
  // Being const, this loads no line; after SkipLine it gives 0 even if items follow in the file.
  if (!present_) return 0;
  int items = 0;
  std::size_t i = pos_;
  while (i < line_.size()) {
    while (i < line_.size() && IsBlank(line_[i])) ++i;
    if (i == line_.size()) break;
    ++items;
    while (i < line_.size() && !IsBlank(line_[i])) ++i;
  }
  return items;
}

Finding EndedFinding(const LineCursor& cursor, std::string_view what) {
  const int line = cursor.Line();
  // Tested first, because an overlong line also makes the reads return nothing, just as the end of
  // the file does.
  if (cursor.TooLong()) {
    return {line, Severity::kError,
            "line " + std::to_string(line) + " is longer than " +
                std::string(MAX_LINE_LENGTH_TEXT) + " characters"};
  }
  if (line == 0) return {1, Severity::kError, "the file is empty; it begins with two title lines"};
  return {line, Severity::kError, "the file ends here, before " + std::string(what)};
}

bool WalkTitleLine(LineCursor& cursor, int number, std::string_view program,
                   std::vector<Finding>& remarks) {
  // The text is not needed, only the loaded line. An empty title is still a line and passes; only
  // a missing or overlong one fails.
  if (!cursor.ReadString(TITLE_LENGTH)) return false;
  // LineLength covers the whole line, whatever ReadString has taken from it.
  if (cursor.LineLength() > TITLE_LENGTH) {
    remarks.push_back({cursor.Line(), Severity::kWarning,
                       "title line " + std::to_string(number) + " has " +
                           std::to_string(cursor.LineLength()) + " characters; " +
                           std::string(program) + " keeps the first " +
                           std::to_string(TITLE_LENGTH)});
  }
  cursor.SkipLine();
  return true;
}

}  // namespace common
