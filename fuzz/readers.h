// Checks shared by the targets that run one data-file reader alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "common/console.h"
#include "common/io_status.h"
#include "common/real.h"
#include "fuzz/harness.h"

namespace fuzz {

// One reader target's input: the data file written into a fresh working
// folder as DATA_FILE_NAME, and a console that collects what the reader
// reports.
struct ReaderInput {
  ReaderInput(const std::uint8_t* data, std::size_t size)
      : file(reinterpret_cast<const char*>(data), size) {
    WorkFolder::WriteFile(DATA_FILE_NAME, file);
  }

  WorkFolder folder;
  std::string file;
  TextSink sink;
  std::ostream sink_stream{&sink};
  common::Console console{sink_stream, false};
};

// The largest magnitude a data file may hold.
inline constexpr common::Real LARGEST_REAL = 1.7e38;

// A value read from a data file that the reader accepted.
void RequireReadValue(common::Real value, std::string_view what);

// The console after a read: a failed read has exactly one report, naming a
// line from 1 to `last_line`; an accepted one has none.
void CheckReadReport(const common::IoStatus& io, const std::string& console, int last_line);

// Number of lines of `data` (a last line without its line end counts).
int LineCount(std::string_view data);

}  // namespace fuzz
