#pragma once

#include <ostream>
#include <string>

namespace common {

// Writes `text`, the whole of a file that a tool mode makes (a converted
// file, a results file), to the file `name`, or to `out` when `name` is
// empty. The file is replaced whole or left as it was: a regular file, a
// new one, or the target a symbolic link leads to, is written to a
// temporary file in the same folder, which is renamed over it only once
// every byte is written, and removed on a failure or when SIGINT or
// SIGTERM ends the program meanwhile (the signal then ends it as it would
// have); a replaced file keeps its permissions, and one the user may not
// write is refused as before. A device, a FIFO, or a descriptor's link
// (/dev/stdout) is written directly. An output that is the file `input`
// itself (same device and inode, however either is spelled; `input` empty:
// no such file) is refused and left byte for byte. Each failure is one line
// on `err`: "NAME: error: cannot write: REASON", "NAME: error: names the
// input file itself; ...", or "standard output: error: cannot write" for an
// `out` that fails. True when all of it was written.
bool WriteConvertedFile(const std::string& name, const std::string& text, std::ostream& out,
                        std::ostream& err, const std::string& input = {});

}  // namespace common
