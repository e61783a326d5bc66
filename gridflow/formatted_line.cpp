#include "gridflow/formatted_line.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>

namespace gridflow {

namespace {

constexpr std::size_t LINE_ROOM = 256;

}  // namespace

std::string FormattedLine(const char* format, ...) {
  char text[LINE_ROOM];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

}  // namespace gridflow
