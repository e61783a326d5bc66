#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/diagnostics.h"
#include "common/line_source.h"

namespace common {

// A data file walked with the item rules of TextReader (numbers end at a
// character of code 32 or less, line ends are separators, a character read
// at a line end is TextReader::LINE_END) over the same LineSource, that also
// knows the number of the file line every item stands on. The data-file checks use it to say on
// which line of the file each item the reader took stood, which the
// readers' own counters (one per record) do not tell.
class LineCursor {
 public:
  // Opens `path` for reading as the readers do; Opened() is false when it
  // cannot be. A read that fails ends the lines as the end of the file does.
  explicit LineCursor(const std::string& path);
  LineCursor(const LineCursor&) = delete;
  LineCursor& operator=(const LineCursor&) = delete;

  bool Opened() const { return source_.has_value(); }

  // The number of the line the cursor stands on, counted from 1; 0 before
  // the first line has been read.
  int Line() const { return line_number_; }
  // True once a line longer than MAX_LINE_LENGTH has been met (on Line()).
  bool TooLong() const { return too_long_; }
  // The errno of a read that failed (on the line after Line()), 0 when none.
  int ReadError() const { return source_ ? source_->ReadError() : 0; }

  // The next number-like item and its line: characters of code 32 or less
  // and line ends before it are skipped. Nullopt at the end of the file.
  struct Item {
    std::string text;
    int line = 0;
  };
  std::optional<Item> NextItem();
  // One character; LINE_END ('\n') at a line end, without passing it.
  // Nullopt when no line is left.
  std::optional<char> ReadChar();
  // The rest of the current line up to `max_length` characters; nullopt
  // when no line is left.
  std::optional<std::string> ReadString(std::size_t max_length);
  // Discards the rest of the line and its line end.
  void SkipLine();
  // The items of the current line from the cursor on, counted without
  // taking them (0 when the cursor is between lines).
  int ItemsLeftOnLine() const;
  // The length of the current line, line end not counted.
  std::size_t LineLength() const { return line_.text.size(); }
  // The text of the line the cursor stands on (the last line read, also
  // once it has been passed), until the next line is read.
  std::string_view LineText() const { return line_.text; }

 private:
  bool CurrentLine();

  std::optional<LineSource> source_;
  SplitLine line_;  // a view into the source
  std::size_t pos_ = 0;
  bool present_ = false;  // line_ is the current line
  int line_number_ = 0;
  bool too_long_ = false;
};

// The number of items of `text` when every one is a number (0 when it has
// none), -1 when one is not: a title of numbers only may be a count line.
int NumbersOnly(std::string_view text);

// The finding where a walk of a data file meets no line for `what`: the line
// the cursor stands on was too long, the next line failed to be read, the
// file is empty (it begins with two title lines), or the file ends before
// `what`.
Finding EndedFinding(const LineCursor& cursor, std::string_view what);

// Reads title line `number` of the two a data file begins with, and passes
// its line end. A title longer than TITLE_LENGTH adds a warning to `remarks`
// that `program` keeps only the first TITLE_LENGTH characters. False when
// the file has no line left for it.
bool WalkTitleLine(LineCursor& cursor, int number, std::string_view program,
                   std::vector<Finding>& remarks);

}  // namespace common
