#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "common/io_status.h"

namespace common {

// A text file created for writing, item by item, with the status model of the
// file layer (failures pending in the IoStatus; nothing is done while one is
// pending). The items of a line are held and written with its line end, so a
// failure is pending after that line's EndLine. An empty name writes the
// lines to `console` instead.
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
  // Adds an item to the line; 101 on a failed write (a full disk included),
  // 150 read-only, when the line is longer than the writer holds.
  void Write(std::string_view text);
  // Ends the line and writes it: the same failures as Write.
  void EndLine();
  // Writes what is left of an unended line (a failure stays pending) and
  // closes the file.
  void Close();

 private:
  IoStatus& io_;
  std::ostream& console_;
  std::string line_end_;
  std::string name_;
  // Writes the held text; a failure becomes the pending status.
  void WriteHeld();

  int file_ = -1;
  bool to_console_ = false;
  char held_[1024];
  std::size_t held_size_ = 0;
};

}  // namespace common
