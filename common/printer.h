#pragma once

#include <cstdio>
#include <ostream>
#include <streambuf>
#include <string>

namespace common {
class Console;
}  // namespace common

namespace common {

// The printer: a spool file in the current folder, appended to, created when
// the first character is printed. If it cannot be opened or written, one
// console line names the file and the reason, and the rest of the report goes
// to the console instead. Each report starts with NewReport, which tries a
// spool that failed afresh.
class Printer {
 public:
  Printer(std::string spool_file_name, Console& console);
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  std::ostream& out() { return stream_; }

  // Starts a report: a spool that could not be written before is tried
  // again at the report's first character (it may have become writable), and
  // a new failure has its own console line.
  void NewReport();

 private:
  struct Spool : std::streambuf {
    std::string name;
    Console* console = nullptr;
    std::FILE* file = nullptr;
    bool failed = false;
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;
    void Fail(int error_number);
  };
  Spool spool_;
  std::ostream stream_;
};

}  // namespace common
