#pragma once

#include <string_view>

#include "common/io_status.h"

class Console;

// Reports data that the tables cannot hold as a file failure is reported:
// the bell, `problem` (which names the limit) on one line, then
// " error on line <line> of input file ". Sets io_failed so that the caller
// abandons the file as after a read failure. Never fails.
void ReportRefusedData(IoStatus& io, int line, std::string_view problem, Console& console);
