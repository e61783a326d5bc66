#pragma once

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include "common/io_status.h"

namespace common {

// A text file created for writing, item by item, with the status model of the
// file layer (failures pending in the IoStatus; nothing is done while one is
// pending). An empty name writes the lines to `console` instead.
class TextWriter {
 public:
  TextWriter(IoStatus& io, std::ostream& console, std::string_view line_end);
  ~TextWriter();
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  // Names the file (nothing fails here).
  void Name(std::string_view file_name);
  // Creates it, replacing a file of that name: 3 missing directory, 4 too
  // many files, 5 denied or a directory, 150 read-only, 101 other failures.
  void Create();
  // 101 on a failed write (a full disk included), 150 read-only.
  void Write(std::string_view text);
  void EndLine();
  // Closes the file; never fails (each write has been flushed and checked).
  void Close();

 private:
  IoStatus& io_;
  std::ostream& console_;
  std::string line_end_;
  std::string name_;
  std::FILE* file_ = nullptr;
  bool to_console_ = false;
};

}  // namespace common
