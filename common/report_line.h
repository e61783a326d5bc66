#pragma once

#include <cstddef>
#include <cstring>
#include <ostream>
#include <string_view>

namespace common {

// A report line (or a short block of lines, such as a progress block)
// assembled in a block of its own and handed to its stream in one write: each item written to the
// stream itself would cost the stream's whole insertion path (the sentry, the console's tracking,
// the spool) once per item. Allocates nothing; a line longer than the block is passed on in pieces,
// so no text is ever cut.
class ReportLine {
 public:
  explicit ReportLine(std::ostream& target) : target_(&target) {}
  ReportLine(const ReportLine&) = delete;
  ReportLine& operator=(const ReportLine&) = delete;
  // A line left unended is still written.
  ~ReportLine() { PassOn(); }

  void Put(char c) {
    if (size_ == SIZE) PassOn();
    Holding();
    chars_[size_++] = c;
  }
  void Put(std::string_view text) {
    if (text.empty()) return;  // holds nothing, so claims no stream
    Holding();
    if (text.size() <= SIZE - size_) {
      std::memcpy(chars_ + size_, text.data(), text.size());
      size_ += text.size();
    } else {
      PutInPieces(text);
    }
  }
  // `count` copies of `c` (nothing when count is 0 or less), for rules and
  // blanks that widen with a table.
  void Repeat(char c, int count) {
    if (count <= 0) return;
    Holding();
    // The few blanks in front of a field: a fixed-length fill, which the
    // compiler makes a single store, and only `count` of them kept.
    if (static_cast<std::size_t>(count) <= SHORT_FILL && SIZE - size_ >= SHORT_FILL) {
      std::memset(chars_ + size_, c, SHORT_FILL);
      size_ += static_cast<std::size_t>(count);
    } else {
      for (; count > 0; --count) Put(c);
    }
  }
  // Ends the line with '\n' and writes it.
  void End() {
    Put('\n');
    PassOn();
  }
  // Writes what the line holds so far.
  void PassOn();

 private:
  // Put for a text that does not fit in what is left of the block.
  void PutInPieces(std::string_view text);

  // Debug builds check that lines reach their stream in the order they are
  // written: a line that begins to hold text while another line holds text
  // for the same stream would reach it out of order, so that stops the
  // program. The stream itself records which line holds text for it.
  // Release builds pay nothing.
  void Holding() {
#ifndef NDEBUG
    if (size_ == 0) ClaimStream();
#endif
  }
#ifndef NDEBUG
  void ClaimStream();
  void ReleaseStream();
#endif

  static constexpr std::size_t SIZE = 256;  // longer than any usual line
  static constexpr std::size_t SHORT_FILL = 16;
  std::ostream* target_;
  std::size_t size_ = 0;
  char chars_[SIZE];
};

inline ReportLine& operator<<(ReportLine& line, char c) {
  line.Put(c);
  return line;
}
inline ReportLine& operator<<(ReportLine& line, std::string_view text) {
  line.Put(text);
  return line;
}

}  // namespace common
