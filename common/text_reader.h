#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/io_status.h"
#include "common/line_source.h"
#include "common/real.h"

namespace common {

// A data file read item by item, one line in memory at a time. Every operation
// leaves its failure status pending in the IoStatus (see IoErrorReport); while
// a status is pending, operations do nothing and return 0 or empty. Its lines
// are LineSource's, cut by LineSplitter's rules (LF and CR LF end a line, a
// lone CR is a character, the last line may lack its end); a line longer
// than MAX_LINE_LENGTH, or a read that fails, is status 100 on that line.
class TextReader {
 public:
  // What ReadChar gives at a line end: LF never stands inside a line.
  static constexpr char LINE_END = '\n';

  explicit TextReader(IoStatus& io);
  ~TextReader();
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // Names the file (nothing fails here).
  void Name(std::string_view file_name);
  // Opens it for reading: 2 not found (also an empty name), 3 missing
  // directory, 4 too many files, 5 denied or a directory, 100 other failures.
  // Nothing is read here, so any read failure after it belongs to a line. A FIFO
  // is opened without waiting for a writer; with none it reads as empty.
  void Open();
  void Close();

  // The characters of the current line up to `max_length` or the line end,
  // which is not consumed. Status 100 when the line is not there (the file
  // has ended); the empty rest of a line already begun is not a failure.
  std::string ReadString(std::size_t max_length);
  // Skips characters of code 32 or less (line ends included), then reads an
  // integer up to the next such character. 106 bad syntax or outside 16 bits,
  // 100 at the end of the file.
  int ReadInteger();
  // As ReadInteger, for a real (106 also above 1.7E38 in magnitude).
  Real ReadReal();
  // One character, whatever it is. At a line end (the end of a last line
  // without one included) it returns LINE_END without passing it; where no
  // line is left, status 100.
  char ReadChar();
  // Discards the rest of the line and its line end; never fails by itself.
  void SkipLine();
  // The number of the line the last item was taken from (or that failed),
  // counted from 1; 0 before the first line has been begun.
  int Line() const { return line_.number; }

 private:
  enum class LineState { kToRead, kPresent, kAbsent };
  // Makes the next line of the file current unless one already is; false
  // when no line is left (end of file, a read failure, a line too long).
  bool CurrentLine();
  bool Blocked() const { return io_.pending != 0 || !source_; }
  std::string_view NextToken();
  // The next token as a number by `parse`: 106 when it is not one.
  template <typename Number>
  Number ReadNumber(bool (*parse)(std::string_view, Number&));

  IoStatus& io_;
  std::string name_;
  std::optional<LineSource> source_;  // while the file is open
  SplitLine line_;                    // the current line, a view into the source
  std::size_t pos_ = 0;
  LineState state_ = LineState::kToRead;
};

}  // namespace common
