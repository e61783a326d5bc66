#pragma once

#include <string>
#include <string_view>

#include "common/io_status.h"

namespace common {
class Console;
class Keyboard;

// A file name typed at a dialog's prompt: the whole line, never cut, so that
// a name longer than FILE_NAME_LENGTH can be refused rather than shortened
// into a name the user did not type.
std::string ReadFileName(Keyboard& keyboard);

// Refuses a typed file name longer than FILE_NAME_LENGTH characters in the
// place of a file-error report: the bell and one console line that says so
// (on a terminal in the file-error row). Sets io_failed (io_code
// IO_DATA_REFUSED), so that the caller goes on as for a file that cannot be
// opened. True when the name was refused; a name of FILE_NAME_LENGTH
// characters or fewer writes nothing and changes nothing.
bool FileNameRefused(std::string_view name, IoStatus& io, Console& console);

}  // namespace common
