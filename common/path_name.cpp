/*
 * Splits a path at its last slash by text alone, never looking at the disk.
 */
#include "common/path_name.h"

namespace common {

std::string BaseName(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string FolderName(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string_view::npos) return ".";
  // Without this case "/case9.m" would give an empty folder.
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

}  // namespace common
