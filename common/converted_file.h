#pragma once

#include <ostream>
#include <string>

namespace common {

// Writes `text`, the whole of a converted file, to the file `name` (created
// or replaced), or to `out` when `name` is empty. A file that cannot be
// created or written in full gets one line "NAME: error: cannot write:
// REASON" on `err`, and a regular file is removed, so that no part of a
// conversion is left (a device or a pipe is never removed); an `out` that
// fails gets "standard output: error: cannot write". True when all of it
// was written.
bool WriteConvertedFile(const std::string& name, const std::string& text, std::ostream& out,
                        std::ostream& err);

}  // namespace common
