/*
 * Pins the exact characters that the quoting functions give. QuotedText, EscapedText and
 * ShownFileName share one escaping step, so the tests dwell on where they differ: the quote, the
 * cut after 40 characters and the backslash. FindingNumber is checked for where plain digits give
 * way to an exponent.
 */
#include "common/quoted_text.h"

#include <gtest/gtest.h>

namespace common {

namespace {

TEST(QuotedText, ControlCharactersAreShownNotWritten) {
  struct Case {
    // A string with its own length, as one case holds a NUL, at which a plain literal would end.
    std::string text;
    const char* shown;
  };
  const Case cases[] = {
      {"12x", "\"12x\""},
      {"a\tb\rc", "\"a\\tb\\rc\""},
      {"\x1b[2J", "\"\\x1B[2J\""},
      {"say \"hi\" \\", "\"say \\\"hi\\\" \\\\\""},
      {std::string("\0\x7f", 2), "\"\\x00\\x7F\""},
      {std::string(41, '9'), "\"9999999999999999999999999999999999999999...\""},
      // C1 controls: a terminal of 8-bit controls takes 0x9B for CSI, a
      // UTF-8 one takes U+009B (C2 9B) for it.
      {"\x9B"
       "2J",
       "\"\\x9B2J\""},
      {"a\x80\x9F", "\"a\\x80\\x9F\""},
      {"\xC2\x9B"
       "2J",
       "\"\\xC2\\x9B2J\""},
      // Other UTF-8 characters stay, their bytes 0x80 to 0x9F included.
      {"Z\xC3\xBCrich \xE2\x82\xAC", "\"Z\xC3\xBCrich \xE2\x82\xAC\""},
      {"\xA0\xFF", "\"\xA0\xFF\""},
  };
  for (const Case& c : cases) EXPECT_EQ(QuotedText(c.text), c.shown) << c.shown;
}

TEST(EscapedText, TheEscapesOfQuotedTextButForTheQuoteAndTheCut) {
  EXPECT_EQ(EscapedText("ROW1"), "ROW1");
  EXPECT_EQ(EscapedText("a\tb\rc\x1b[2J"), "a\\tb\\rc\\x1B[2J");
  EXPECT_EQ(EscapedText("it's \"x\" \\"), "it's \"x\" \\\\");
  // One character past QUOTED_LENGTH, where QuotedText would cut.
  EXPECT_EQ(EscapedText(std::string(41, '9')), std::string(41, '9'));
}

TEST(ShownFileName, ControlsEscapedTheRestUnchanged) {
  EXPECT_EQ(ShownFileName("data/net 1.dat"), "data/net 1.dat");
  EXPECT_EQ(ShownFileName("a\\b\"c"), "a\\b\"c");
  // The literal is split after \x9B, since a hex escape would take the 1 that follows as another
  // digit.
  EXPECT_EQ(ShownFileName("x\x1b[2J\x9B"
                          "1m\n.dat"),
            "x\\x1B[2J\\x9B1m\\x0A.dat");
}

TEST(FindingNumber, TheValueAsReadWithoutTrailingZeros) {
  EXPECT_EQ(FindingNumber(0.95), "0.95");
  EXPECT_EQ(FindingNumber(-45), "-45");
  // Exponent 9 is below the 12 digits of precision, so the number stays plain; 38 is not, so the
  // next one gets an exponent.
  EXPECT_EQ(FindingNumber(1.0E9), "1000000000");
  EXPECT_EQ(FindingNumber(1.7E38), "1.7e+38");
  EXPECT_EQ(FindingNumber(1.0 / 3), "0.333333333333");
}

}  // namespace

}  // namespace common
