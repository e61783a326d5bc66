#pragma once

// For the tests and the fuzz target: an MPS text split into the lines that
// ReadMps takes, as --import reads them from a file.

#include <string>
#include <string_view>
#include <vector>

namespace linopt {

// The lines of `text`: LF ends a line and a CR just before it is dropped; a
// last line without its LF counts, an empty text has none.
inline std::vector<std::string> TextLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string line(text.substr(0, end));
    if (end != std::string_view::npos && !line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

}  // namespace linopt
