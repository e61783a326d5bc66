#pragma once

#include <string>
#include <vector>

#include "common/diagnostics.h"

namespace opsched {

// Checks the unit and load data file at `path`: reads it with ReadUnitData,
// as a run does, into tables of its own (the console text captured), and
// walks its lines against the layout. A file the reader fails on or refuses
// gets one error, on the line of the likely mistake (a short line, an item
// that is not a number, a count out of range), and a note on the line the
// reader reports when that differs, quoting its message. A file the reader
// accepts gets warnings only: data it reads but a study can hardly mean.
std::vector<common::Finding> CheckUnitFile(const std::string& path);

}  // namespace opsched
