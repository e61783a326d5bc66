#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "common/diagnostics.h"
#include "common/line_splitter.h"

namespace common {

// Opens `name` for reading without waiting for a writer: a FIFO that nobody
// writes then reads as an empty file instead of blocking the program.
// Reads on the descriptor wait as usual. Returns the descriptor, or -1 with
// errno telling why (a folder opens; the caller tells it apart).
int OpenForReading(const std::string& name);

// Opens the text file `name` as OpenForReading does, for the tools that
// report on a file: the descriptor, or -1 with `failure` set ("cannot open:
// REASON", "cannot open: it is a directory"; line 0).
int OpenTextFile(const std::string& name, Finding& failure);

// One read(2) of up to `size` bytes from `fd` into `buffer`, tried again when
// a signal interrupts it: the count read, 0 at the end of the file, -1 with
// errno on a failure. The one read loop over a file descriptor, also for the
// byte copy that --check makes of a stream.
long ReadBlock(int fd, char* buffer, std::size_t size);

// The lines of a file descriptor or of bytes in memory, one at a time, cut by
// LineSplitter: the one read loop over a file. A file of any size costs one
// read block and one line of memory.
class LineSource {
 public:
  // Lines read from `fd`, which the source closes when it is done.
  explicit LineSource(int fd);
  // Lines of `bytes`, which must outlive the source (tests, fuzz targets).
  explicit LineSource(std::string_view bytes);
  ~LineSource();
  LineSource(const LineSource&) = delete;
  LineSource& operator=(const LineSource&) = delete;

  // The next line; false at the end of the file or when a read fails
  // (ReadError() then holds its errno). The line stays valid until the next
  // call.
  bool Next(SplitLine& line);
  // The errno of a failed read, 0 when none failed.
  int ReadError() const { return read_error_; }
  // The number of the last line given, 0 before the first.
  int LinesRead() const { return splitter_.LinesYielded(); }

 private:
  bool Refill();

  int fd_ = -1;
  std::unique_ptr<char[]> block_;
  LineSplitter splitter_;
  bool ended_ = false;
  int read_error_ = 0;
};

}  // namespace common
