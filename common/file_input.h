#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/diagnostics.h"
#include "common/line_source.h"

namespace common {

// Opens the text file `name` for reading, FIFO-safe (OpenForReading): the
// descriptor, or -1 with `failure` set ("cannot open: REASON", "cannot
// open: it is a directory"; line 0) when it cannot be opened or is a folder.
int OpenTextFile(const std::string& name, Finding& failure);

// Reads the text file `name` into its lines, without their line ends (LF or
// CR LF; the last line may lack its end), for the converters, which read a
// whole file before they write anything. False, with `failure` set (line 0
// where the file itself is at fault), when the file cannot be opened, is a
// folder or cannot be read, when a line passes MAX_LINE_LENGTH characters,
// or when the file passes `max_bytes`.
bool ReadTextFileLines(const std::string& name, std::size_t max_bytes,
                       std::vector<std::string>& lines, Finding& failure);

}  // namespace common
