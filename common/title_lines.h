#pragma once

#include <string>

#include "common/io_status.h"

namespace common {
class Console;
class TextReader;

// Reads the two title lines that open every data file: lines
// `file_line` + 1 and + 2, each cut to TITLE_LENGTH characters, the rest of
// the line passed over. `file_line` counts the lines begun. Returns true
// when a read failed: reported by IoErrorReport on the failing line, the
// caller leaves its reading.
bool ReadTitleLines(TextReader& file, IoStatus& io, int& file_line, Console& console,
                    std::string& title1, std::string& title2);

}  // namespace common
