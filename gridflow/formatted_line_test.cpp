#include "gridflow/formatted_line.h"

#include <gtest/gtest.h>

#include <string>

namespace gridflow {
namespace {

TEST(FormattedLine, WritesAFigureWiderThanItsColumnInFull) {
  EXPECT_EQ(FormattedLine("%8.2f|%s\n", 1.5, "x"), "    1.50|x\n");
  // 1e300 with two decimals is 301 digits, a point and two zeros: the line
  // keeps them all and its end.
  const std::string line = FormattedLine("lowest %.2f pu\n", 1e300);
  ASSERT_EQ(line.size(), 7 + 304 + 4u);
  EXPECT_EQ(line.substr(0, 8), "lowest 1");
  EXPECT_EQ(line.substr(line.size() - 7), ".00 pu\n");
}

}  // namespace
}  // namespace gridflow
