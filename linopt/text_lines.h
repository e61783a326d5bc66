#pragma once

// For the tests and the fuzz target: an MPS text split into the lines that
// ReadMps takes, by the line source the programs read their files with.

#include <string>
#include <string_view>
#include <vector>

#include "common/line_source.h"

namespace linopt {

// The lines of `text` as common::LineSource gives them (LF and CR LF end a
// line, the last may lack its end; an empty text has none). A line too long
// for the source is kept to its first MAX_LINE_LENGTH characters.
inline std::vector<std::string> TextLines(std::string_view text) {
  std::vector<std::string> lines;
  common::LineSource source(text);
  common::SplitLine line;
  while (source.Next(line)) lines.emplace_back(line.text);
  return lines;
}

}  // namespace linopt
