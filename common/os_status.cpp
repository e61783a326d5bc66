#include "common/os_status.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "common/io_status.h"
#include "common/path_name.h"

namespace common {

namespace {

// A name that does not exist is "file not found" when its folder exists,
// and "path not found" when the folder itself is missing.
int MissingStatus(std::string_view path) {
  if (path.find('/') == std::string_view::npos) return IO_FILE_NOT_FOUND;
  const std::string folder = FolderName(path);
  struct stat info {};
  if (stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return IO_FILE_NOT_FOUND;
  return IO_PATH_NOT_FOUND;
}

// Zero stands for no match, which both callers test, so a code added here must not be zero.
int CommonStatus(int error_number) {
  switch (error_number) {
    case ENOTDIR:
      return IO_PATH_NOT_FOUND;
    case EMFILE:
    case ENFILE:
      return IO_TOO_MANY_FILES;
    case EACCES:
    case EPERM:
    case EISDIR:
      return IO_ACCESS_DENIED;
    case EROFS:
      return IO_WRITE_PROTECTED;
    default:
      return 0;
  }
}

}  // namespace

int OpenForReadingStatus(int error_number, std::string_view path) {
  if (error_number == ENOENT) return MissingStatus(path);
  int status = CommonStatus(error_number);
  return status != 0 ? status : IO_READ_ERROR;
}

int OpenForWritingStatus(int error_number) {
  if (error_number == ENOENT) return IO_PATH_NOT_FOUND;
  int status = CommonStatus(error_number);
  return status != 0 ? status : IO_WRITE_ERROR;
}

int WriteStatus(int error_number) {
  return error_number == EROFS ? IO_WRITE_PROTECTED : IO_WRITE_ERROR;
}

}  // namespace common
