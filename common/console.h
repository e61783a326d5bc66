#pragma once

#include <ostream>
#include <streambuf>

namespace common {

// The screen. Everything is written through `out`, which remembers whether
// the last character ended a line. Cursor placement and clearing are ANSI
// sequences on a terminal and left out otherwise.
class Console {
 public:
  Console(std::ostream& target, bool is_terminal);
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  std::ostream& out;  // the console as a text stream (reports take it)

  bool AtLineStart() const { return tracker_.at_line_start; }

  // Writes a line end, also at the start of a line.
  void EndLine();
  // Makes the next message start a line of its own: a line end unless the
  // console is at the start of a line. On a terminal the user's Enter has
  // already ended the line, so nothing is written there.
  void StartMessageLine();
  // Moves the cursor to `row`, `column` (from 1 at the top left).
  void MoveTo(int row, int column);
  // Clears from the cursor to the end of its row.
  void ClearToEndOfRow();
  // The bell, character code 7.
  void Bell();

 private:
  struct Tracker : std::streambuf {
    std::streambuf* target = nullptr;
    bool at_line_start = true;
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;
  };
  Tracker tracker_;
  std::ostream stream_;
  bool is_terminal_;
};

// Sets up the standard streams for a program's console, before any file is
// opened and before any input or output: each of descriptors 0, 1 and 2 that
// is closed gets /dev/null, so that no data file, spool or voltage file takes
// its place (closed standard input is then empty input, closed standard
// output a console that has gone away); writes to a standard output whose
// reader has gone away (a closed pipe), and writes past a file-size limit,
// fail like any other write instead of ending the process, so that a session
// runs to the end of its input and takes its usual failure paths; and the
// streams buffer their text themselves instead of passing every insertion to
// the C library (a Keyboard on std::cin flushes the console, cin's tie,
// before it waits for an answer). Never fails (a descriptor that cannot be
// opened stays closed).
void PrepareStandardStreams();

}  // namespace common
