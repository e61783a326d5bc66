#pragma once

#include <string>
#include <vector>

#include "common/diagnostics.h"

namespace opsched {

// Checks the unit and load data file at `path`: reads it with ReadUnitData,
// as a run does, into tables of its own (the console text captured), and
// walks its lines as the reader takes them. A file the reader fails on or
// refuses gets one error, on the line of the likely mistake (a line short of
// its numbers, an item that is not a number, a count out of range), naming
// the line and the field and quoting the reader's message and the line it
// gives; after a short line, a note on the file line where the reader
// stopped. A file the reader accepts gets warnings only: data it reads but
// a study can hardly mean. Findings are in the order to be written.
std::vector<common::Finding> CheckUnitFile(const std::string& path);

}  // namespace opsched
