#include "common/console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace common {

namespace {

// True when `fd` is open on /dev/null.
bool OnDevNull(int fd) {
  struct stat opened {};
  struct stat null_device {};
  return fstat(fd, &opened) == 0 && stat("/dev/null", &null_device) == 0 &&
         S_ISCHR(opened.st_mode) && opened.st_rdev == null_device.st_rdev;
}

TEST(PrepareStandardStreams, AClosedStandardDescriptorGetsDevNullBeforeAnyFileIsOpened) {
  for (int closed : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    // In a child of its own: the test's own output needs these descriptors.
    EXPECT_EXIT(
        {
          close(closed);
          PrepareStandardStreams();
          int file = open(".", O_RDONLY | O_CLOEXEC);  // the first file a program opens
          std::_Exit(OnDevNull(closed) && file > STDERR_FILENO ? 0 : 1);
        },
        testing::ExitedWithCode(0), "")
        << "descriptor " << closed;
  }
}

}  // namespace

}  // namespace common
