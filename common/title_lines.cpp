/*
 * Reads both titles in one loop; the counter rises before each read, and one status check after
 * SkipLine covers both calls on that line.
 */
#include "common/title_lines.h"

#include "common/short_string.h"
#include "common/text_reader.h"

namespace common {

bool ReadTitleLines(TextReader& file, IoStatus& io, int& file_line, Console& console,
                    std::string& title1, std::string& title2) {
  for (std::string* title : {&title1, &title2}) {
    ++file_line;
    *title = file.ReadString(TITLE_LENGTH);
    file.SkipLine();
    if (IoErrorReported(io, file_line, console)) return true;
  }
  return false;
}

}  // namespace common
