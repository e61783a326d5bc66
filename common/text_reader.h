#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/io_status.h"
#include "common/real.h"

// A data file read item by item. Every operation leaves its failure status
// pending in the IoStatus (see IoErrorReport); while a status is pending,
// operations do nothing and return 0 or empty. Lines end in LF or CR LF; the
// last line may lack its line end.
class TextReader {
 public:
  explicit TextReader(IoStatus& io);

  // Names the file (nothing fails here).
  void Name(std::string_view file_name);
  // Opens it for reading: 2 not found (also an empty name), 3 missing
  // directory, 4 too many files, 5 denied or a directory, 100 other failures.
  void Open();
  void Close();

  // The characters of the current line up to `max_length` or the line end,
  // which is not consumed. At the end of the file: status 100 when the line is
  // not there, an empty text when it continues a line already begun.
  std::string ReadString(std::size_t max_length);
  // Skips characters of code 32 or less (line ends included), then reads an
  // integer up to the next such character. 106 bad syntax or outside 16 bits,
  // 100 at the end of the file.
  int ReadInteger();
  // As ReadInteger, for a real (106 also above 1.7E38 in magnitude).
  Real ReadReal();
  // One character, whatever it is. At a line end it returns '\r' without
  // passing the line end; at the end of the file, status 100.
  char ReadChar();
  // Discards the rest of the line and its line end; never fails by itself.
  void SkipLine();

 private:
  bool AtLineEnd() const;
  bool AtEnd() const { return pos_ >= text_.size(); }
  bool Blocked() const { return io_.pending != 0 || !open_; }
  std::string_view NextToken();
  IoStatus& io_;
  std::string name_;
  std::string text_;
  std::size_t pos_ = 0;
  bool open_ = false;
};
