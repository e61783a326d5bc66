/*
 * Checks Truncate with a text longer than the limit and one shorter.
 */
#include "common/short_string.h"

#include <gtest/gtest.h>

namespace common {

namespace {

TEST(Truncate, KeepsTheFirstCharacters) {
  EXPECT_EQ(Truncate("Bus1234567", 8), "Bus12345");
  EXPECT_EQ(Truncate("Bus", 8), "Bus");
}

}  // namespace

}  // namespace common
