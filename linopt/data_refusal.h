#pragma once

#include <string_view>

#include "common/io_status.h"

class Console;

// Turns away data that the program cannot hold, in the manner of a file
// failure: on a terminal the cursor goes to column 1 of row 24 and that row is
// cleared, elsewhere a line end is written first unless the console is at the
// start of a line; then the bell, `problem` as one line, and
// " error on line <line> of input file ". Sets io_failed so that the caller
// abandons the file as after a failed read. Never fails.
void RefuseData(IoStatus& io, int line, std::string_view problem, Console& console);
