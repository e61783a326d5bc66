/*
 * Runs both path splitters over one table of paths and expected texts.
 */
#include "common/path_name.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(PathName, BaseAndFolder) {
  struct Row {
    const char* path;
    const char* base;
    const char* folder;
  };
  const Row rows[] = {
      {"case9.m", "case9.m", "."},  {"cases/case9.m", "case9.m", "cases"},
      {"/case9.m", "case9.m", "/"}, {"a/b/c.dat", "c.dat", "a/b"},
      {"out/", "", "out"},          {"./m.mps", "m.mps", "."},
  };
  for (const Row& row : rows) {
    // EXPECT_EQ lets later rows run after a mismatch, and the streamed path tells which row
    // failed.
    EXPECT_EQ(BaseName(row.path), row.base) << row.path;
    EXPECT_EQ(FolderName(row.path), row.folder) << row.path;
  }
}

}  // namespace
}  // namespace common
