#include "common/file_name.h"

#include <ostream>

#include "common/console.h"
#include "common/keyboard.h"
#include "common/short_string.h"

namespace common {

std::string ReadFileName(Keyboard& keyboard) { return keyboard.ReadLine(MAX_TYPED_LINE); }

bool FileNameRefused(std::string_view name, IoStatus& io, Console& console) {
  if (name.size() <= FILE_NAME_LENGTH) return false;
  // A report of no failure places the cursor as a file-error report does.
  io.pending = 0;
  IoErrorReport(io, 0, console);
  io.io_code = IO_DATA_REFUSED;
  io.io_failed = true;
  console.StartMessageLine();
  console.Bell();
  console.out << "File name is longer than " << FILE_NAME_LENGTH << " characters and is not used";
  console.EndLine();
  return true;
}

}  // namespace common
