#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace common {
class Console;

// The printer: a spool file in the current folder, appended to, created when
// the first character is printed. If it cannot be opened or written, one
// console line names the file and the reason, and the rest of the report goes
// to the console instead. Each report starts with NewReport, which tries a
// spool that failed afresh.
//
// Printed text is held in a buffer and written a block at a time. So that
// the console's text stays in order with a report that falls back to it, the
// buffer is written before anything further reaches the console (the console
// stream is tied to the printer's while the buffer holds text, and only
// then, so that a session without printing pays nothing for it), and it is
// written when the printer ends (also when the end of keyboard input unwinds
// the session). Printers that share a console end in the reverse order of
// their start.
class Printer {
 public:
  Printer(std::string spool_file_name, Console& console);
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  std::ostream& out() { return stream_; }

  // Starts a report: what was printed so far is written out, and a spool
  // that could not be written before is tried again at the report's first
  // character (it may have become writable); a new failure has its own
  // console line.
  void NewReport();

 private:
  struct Spool : std::streambuf {
    std::string name;
    Console* console = nullptr;
    int file = -1;
    bool failed = false;
    bool writing = false;            // inside Write: the console's tie must not re-enter it
    std::ostream* stream = nullptr;  // the printer's stream, which the console is tied to
    std::ostream* untied = nullptr;  // the console's tie while the buffer holds no text
    // The text written to the spool since its last line end: what a failed
    // write cuts from the spool and sends to the console.
    std::string unfinished_line;
    char buffer[8192];
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;
    // Writes the buffered text. On a failure the spool is cut back to its
    // last line end and the console gets the rest from the start of the
    // line that was cut.
    void Write();
    // Notes the unfinished line after `size` bytes of `text` were written.
    void KeepUnfinishedLine(const char* text, std::size_t size);
    // Cuts the unfinished line from the end of the spool; false when the
    // spool cannot be cut (a pipe or a device).
    bool CutToWholeLines() const;
    // Opens the buffer for text and ties the console to it.
    void Hold();
    // Empties the buffer after a write and unties the console.
    void Release();
    void Fail(int error_number);
  };
  Spool spool_;
  std::ostream stream_;
  Console& console_;
  std::ostream* previous_tie_;
};

}  // namespace common
