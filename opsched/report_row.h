#pragma once

#include <array>
#include <ostream>
#include <streambuf>

namespace opsched {

// A table row assembled in memory and handed to its stream in one piece:
// each column written to the stream itself would cost the stream's whole
// insertion path (console tracking, spool) once per column. Allocates
// nothing; a row longer than the block is passed on in pieces.
class ReportRow {
 public:
  explicit ReportRow(std::ostream& target);
  ReportRow(const ReportRow&) = delete;
  ReportRow& operator=(const ReportRow&) = delete;
  ~ReportRow();

  // The row being assembled.
  std::ostream& out() { return stream_; }
  // Ends the row with '\n' and writes it to the target.
  void End();

 private:
  struct Block : std::streambuf {
    static constexpr int SIZE = 256;  // longer than any usual row
    std::array<char, SIZE> chars{};
    std::ostream* target = nullptr;
    Block();
    void PassOn();
    int_type overflow(int_type c) override;
    int sync() override;
  };
  Block block_;
  std::ostream stream_;
};

}  // namespace opsched
