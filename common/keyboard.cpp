#include "common/keyboard.h"

#include <ios>
#include <istream>

#include "common/blank.h"
#include "common/number_syntax.h"
#include "common/short_string.h"

namespace common {

std::optional<TypedInteger> FirstWordInteger(std::string_view line) {
  std::size_t start = 0;
  while (start < line.size() && IsBlank(line[start])) ++start;
  if (start == line.size()) return std::nullopt;
  std::size_t end = start;
  while (end < line.size() && !IsBlank(line[end])) ++end;
  int value = 0;
  if (!ParseInteger(line.substr(start, end - start), value)) value = 0;
  return TypedInteger{value, end};
}

Keyboard::Keyboard(std::istream& in) : in_(in) {}

std::string Keyboard::NextLine() {
  if (pending_) {
    std::string line = std::move(*pending_);
    pending_.reset();
    return line;
  }
  // The prompt must be on the screen before the answer is awaited; the line
  // is read from the stream buffer, past the stream's own tie.
  if (std::ostream* prompt = in_.tie()) prompt->flush();
  // Taken a character at a time, so that a line that never ends (standard
  // input from a device) keeps only its first characters in memory.
  std::streambuf* source = in_.rdbuf();
  std::string line;
  bool any = false;
  try {
    for (;;) {
      int c = source->sbumpc();
      if (c == std::char_traits<char>::eof()) break;
      any = true;
      if (c == '\n') break;
      if (line.size() <= MAX_TYPED_LINE) line.push_back(static_cast<char>(c));
    }
  } catch (const std::ios_base::failure&) {
    // The file buffer of standard input throws when its read fails (closed,
    // a folder, an I/O error): that is the end of the input, and what the
    // line held so far is its last answer.
  }
  if (!any) {
    in_.setstate(std::ios::eofbit);
    ended_ = true;
    throw EndOfInput{};
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > MAX_TYPED_LINE) line.resize(MAX_TYPED_LINE);
  return line;
}

std::string Keyboard::ReadLine(std::size_t max_length) { return Truncate(NextLine(), max_length); }

char Keyboard::ReadChar() {
  std::string line = NextLine();
  return line.empty() ? '\0' : line[0];
}

bool Keyboard::ReadYes() {
  char c = ReadChar();
  return IsYes(c);
}

int Keyboard::ReadInteger(bool keep_rest) {
  // Empty lines and lines of blanks before the number are skipped.
  for (;;) {
    std::string line = NextLine();
    if (std::optional<TypedInteger> typed = FirstWordInteger(line)) {
      if (keep_rest) pending_ = line.substr(typed->end);
      return typed->value;
    }
  }
}

}  // namespace common
