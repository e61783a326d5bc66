#pragma once

#include <string_view>

namespace common {

// File-layer status codes for operating-system failures (errno values).
int OpenForReadingStatus(int error_number, std::string_view path);
int OpenForWritingStatus(int error_number);
int WriteStatus(int error_number);

}  // namespace common
