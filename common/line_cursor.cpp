/*
 * Walks a data file one line at a time and hands out items, single characters or strings,
 * remembering which line they stood on. Each read first goes through CurrentLine, which takes a
 * new line from the source only once the present one has been passed, so different kinds of read
 * can be mixed on one line. A line too long or a failed read ends the walk for all of them, and
 * EndedFinding then turns the state left in the cursor into a finding.
 */
#include "common/line_cursor.h"

#include "common/blank.h"
#include "common/number_syntax.h"
#include "common/reader_message.h"
#include "common/real.h"
#include "common/short_string.h"
#include "common/text_reader.h"

namespace common {

LineCursor::LineCursor(const std::string& path) {
  const int fd = path.empty() ? -1 : OpenForReading(path);
  if (fd >= 0) source_.emplace(fd);
}

// NextItem and SkipLine clear present_ to pass a line; the next call here then reads on. Once
// too_long_ is set the source is not asked again.
bool LineCursor::CurrentLine() {
  if (present_) return true;
  if (too_long_ || !source_) return false;
  pos_ = 0;
  if (!source_->Next(line_)) {
    // The old view may point into a block that has been overwritten, so it is dropped;
    // line_number_ stays at the last line read.
    line_.text = {};
    return false;
  }
  // Set before the length check, so that Line() names the line that was too long.
  line_number_ = line_.number;
  if (line_.too_long) {
    too_long_ = true;
    line_.text = {};
    return false;
  }
  present_ = true;
  return true;
}

// The cursor stops on the blank after the item: from "12 7" the first call gives "12" and leaves
// pos_ at 2. The line end is passed only by a later call, so SkipLine after the last item still
// discards that same line.
std::optional<LineCursor::Item> LineCursor::NextItem() {
  for (;;) {
    if (!CurrentLine()) return std::nullopt;
    const std::string_view text = line_.text;
    while (pos_ < text.size() && IsBlank(text[pos_])) ++pos_;
    if (pos_ < text.size()) break;
    present_ = false;  // the line end is a separator too
  }
  const std::string_view text = line_.text;
  std::size_t start = pos_;
  while (pos_ < text.size() && !IsBlank(text[pos_])) ++pos_;
  return Item{std::string(text.substr(start, pos_ - start)), line_number_};
}

std::optional<char> LineCursor::ReadChar() {
  if (!CurrentLine()) return std::nullopt;
  if (pos_ == line_.text.size()) return TextReader::LINE_END;
  return line_.text[pos_++];
}

std::optional<std::string> LineCursor::ReadString(std::size_t max_length) {
  if (!CurrentLine()) return std::nullopt;
  // At the line end this is an empty string, not nullopt, and the line stays current.
  std::string text(line_.text.substr(pos_, max_length));
  pos_ += text.size();
  return text;
}

void LineCursor::SkipLine() {
  if (CurrentLine()) present_ = false;
}

int LineCursor::ItemsLeftOnLine() const {
  if (!present_) return 0;
  int items = 0;
  const std::string_view text = line_.text;
  std::size_t i = pos_;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i == text.size()) break;
    ++items;
    while (i < text.size() && !IsBlank(text[i])) ++i;
  }
  return items;
}

int NumbersOnly(std::string_view text) {
  int count = 0;
  std::size_t i = 0;
  Real value = 0;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    // Blanks at the end leave an empty word, which is not a bad number: "1 2 " gives 2, "1 x"
    // gives -1.
    if (i == start) break;
    if (!ParseReal(text.substr(start, i - start), value)) return -1;
    ++count;
  }
  return count;
}

Finding EndedFinding(const LineCursor& cursor, std::string_view what) {
  const int line = cursor.Line();
  if (cursor.TooLong()) return LineTooLongFinding(line);
  if (cursor.ReadError() != 0) return ReadFailedFinding(line + 1, cursor.ReadError());
  if (line == 0) return EmptyFileFinding();
  return FileEndsFinding(line, what);
}

bool WalkTitleLine(LineCursor& cursor, int number, std::string_view program,
                   std::vector<Finding>& remarks) {
  if (!cursor.ReadString(TITLE_LENGTH)) return false;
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
