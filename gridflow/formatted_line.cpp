#include "gridflow/formatted_line.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>

namespace gridflow {

namespace {

// Room for every line of the fixed-column reports; a longer one (a huge
// figure written in full) is formatted again at its own length.
constexpr std::size_t LINE_ROOM = 256;

}  // namespace

std::string FormattedLine(const char* format, ...) {
  char text[LINE_ROOM];
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  std::string line;
  if (length >= 0 && static_cast<std::size_t>(length) < sizeof text) {
    line = text;
  } else if (length > 0) {
    line.resize(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(line.data(), line.size(), format, again);
    line.pop_back();
  }
  va_end(again);
  return line;
}

}  // namespace gridflow
