#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// The longest typed line kept; the rest of a longer line is passed over.
inline constexpr std::size_t MAX_TYPED_LINE = 1048576;

// A yes/no answer is yes exactly when its first character is y or Y.
inline bool IsYes(char first_character) { return first_character == 'y' || first_character == 'Y'; }

// The integer a typed line gives: its first word (blanks before it skipped,
// ended by the next blank or the line's end), 0 when that word is not a
// valid 16-bit integer; `end` is the position just past the word. Nothing
// when the line is empty or all blanks (a number prompt then reads the next
// line).
struct TypedInteger {
  int value;
  std::size_t end;
};
std::optional<TypedInteger> FirstWordInteger(std::string_view line);

// The end of the keyboard's input, thrown by the keyboard and caught at a
// program's session entry only: the session then ends as if the user had
// quit, and the destructors on the way write out what is still held (the
// printer's spool). The one exception that leaves a procedure.
struct EndOfInput {};

// The keyboard: answers typed one line at a time (a CR before the LF is not
// part of the answer; at most MAX_TYPED_LINE characters of a line are kept).
// At the end of input, and where reading fails (standard input closed, a
// folder, an I/O error), every read throws EndOfInput.
class Keyboard {
 public:
  explicit Keyboard(std::istream& in);

  // True once the end of the input has been met.
  bool InputEnded() const { return ended_; }

  // The rest of the line left by ReadInteger(keep_rest), else the next line;
  // its first `max_length` characters. The rest is discarded.
  std::string ReadLine(std::size_t max_length = 255);

  // The first character of the next answer, '\0' for an empty line; the rest
  // of the line is discarded.
  char ReadChar();

  // A yes/no answer: yes exactly when the first character is y or Y.
  bool ReadYes();

  // An integer: blanks and empty lines before it are skipped, and it ends at
  // the next blank. Not a valid 16-bit integer: 0. The rest of the line is
  // discarded, or with `keep_rest` left for the next ReadLine.
  int ReadInteger(bool keep_rest = false);

 private:
  std::string NextLine();
  std::istream& in_;
  bool ended_ = false;
  std::optional<std::string> pending_;
};

}  // namespace common
