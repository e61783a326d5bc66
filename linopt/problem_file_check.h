#pragma once

#include <string>
#include <vector>

#include "common/diagnostics.h"

namespace linopt {

// Checks the problem file at `path`: reads it with ReadProblemFile, as a
// run does, into a problem of its own (the console text captured), and
// walks its records to find the file line of each. A file the reader fails
// on or refuses gets one error, on the file line of the item it stopped
// at, naming the record and the field and quoting the reader's message,
// and a note on the first record before it that went on past its line. A
// file the reader accepts gets warnings only: data it reads but the method
// can hardly solve as meant.
std::vector<common::Finding> CheckProblemFile(const std::string& path);

}  // namespace linopt
