#pragma once

#include <cstddef>
#include <string>

namespace common {

// Opens `name` for writing at its end, creating it if needed (as fopen "ab").
// Returns the descriptor, or -1 with errno telling why.
int OpenForAppending(const std::string& name);

// Creates `name` for writing, replacing a file of that name (as fopen "wb").
// Returns the descriptor, or -1 with errno telling why.
int OpenForReplacing(const std::string& name);

// Writes `size` bytes in as many write calls as the system needs. Returns how
// many were written: all of them, or fewer with errno telling why the rest
// were not.
std::size_t WriteFully(int file, const char* data, std::size_t size);

// Removes the last `size` bytes of the file behind `file`, opened above.
// False when it cannot (a pipe or a device, or a file shorter than that).
bool CutFileEnd(int file, std::size_t size);

// Closes a descriptor opened above (nothing is buffered behind it).
void CloseFile(int file);

}  // namespace common
