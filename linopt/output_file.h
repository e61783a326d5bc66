#pragma once

#include <ostream>
#include <string>

namespace linopt {

// Writes `text`, a converted file, to the file `name` (created or replaced),
// or to `out` when `name` is empty. A file that cannot be created or
// written in full gets one line "NAME: error: cannot write: REASON" on `err`
// and is removed, so no part of a conversion is left. True when all of it
// was written.
bool WriteOutputFile(const std::string& name, const std::string& text, std::ostream& out,
                     std::ostream& err);

}  // namespace linopt
