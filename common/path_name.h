#pragma once

#include <string>
#include <string_view>

namespace common {

// The last part of `path`, after its last "/" ("case9.m" of
// "cases/case9.m"); the whole of a name without one; empty when `path` ends
// in "/".
std::string BaseName(std::string_view path);

// The folder part of `path`, up to its last "/" and without it ("cases" of
// "cases/case9.m"); "." for a name without one, "/" for a name at the root.
std::string FolderName(std::string_view path);

}  // namespace common
