/*
 * Feeds typed lines to the keyboard from memory and checks the answers, the rest of a line kept
 * for later, and the end of input. Where a test builds a keyboard, its reads use up one stream in
 * turn, so the expectations hold only in the order written.
 */
#include "common/keyboard.h"

#include <gtest/gtest.h>

#include <ios>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>

namespace common {

namespace {

TEST(Keyboard, IntegersSkipBlankLinesAndInvalidOnesCountAsZero) {
  std::istringstream in("\n   \n  42 rest\nabc\r\n-1\n70000\n7\n");
  Keyboard keyboard(in);
  EXPECT_EQ(keyboard.ReadInteger(), 42);
  EXPECT_EQ(keyboard.ReadInteger(), 0);  // "abc"
  EXPECT_EQ(keyboard.ReadInteger(), -1);
  EXPECT_EQ(keyboard.ReadInteger(), 0);  // outside 16 bits
  EXPECT_EQ(keyboard.ReadInteger(), 7);
}

TEST(Keyboard, KeepingTheRestOfTheLineForTheNextRead) {
  std::istringstream in("2 1.05\n5\nnext\n");
  Keyboard keyboard(in);
  EXPECT_EQ(keyboard.ReadInteger(true), 2);
  // The blank stays in front because the kept rest starts just past the word, at the position
  // after "2".
  EXPECT_EQ(keyboard.ReadLine(20), " 1.05");
  EXPECT_EQ(keyboard.ReadInteger(true), 5);
  EXPECT_EQ(keyboard.ReadLine(20), "");  // a number typed alone leaves nothing
  EXPECT_EQ(keyboard.ReadLine(20), "next");
}

TEST(Keyboard, TheFirstWordOfALineAsAnInteger) {
  const struct {
    std::string_view line;
    std::optional<int> value;  // nothing: a line of blanks
    std::size_t end;
  } cases[] = {
      {"  12 rest\n", 12, 4}, {"3\r\n", 3, 1}, {"\t-7", -7, 3},    {"x1 2", 0, 2},
      {"32768", 0, 5},        {"", {}, 0},     {" \t\r\n", {}, 0},
  };
  for (const auto& c : cases) {
    std::optional<TypedInteger> typed = FirstWordInteger(c.line);
    ASSERT_EQ(typed.has_value(), c.value.has_value()) << c.line;
    // Rows without a value stop here, so the end position they list is not compared.
    if (!typed) continue;
    EXPECT_EQ(typed->value, *c.value) << c.line;
    EXPECT_EQ(typed->end, c.end) << c.line;
  }
}

TEST(Keyboard, AnswersByTheFirstCharacter) {
  std::istringstream in("y\nYES\n\n yes\nno\nabcdefgh\r\n");
  Keyboard keyboard(in);
  EXPECT_TRUE(keyboard.ReadYes());
  EXPECT_TRUE(keyboard.ReadYes());
  // The empty line gives '\0' and the next answer begins with a blank; neither is a yes, since
  // blanks are not skipped here.
  EXPECT_FALSE(keyboard.ReadYes());
  EXPECT_FALSE(keyboard.ReadYes());
  EXPECT_EQ(keyboard.ReadChar(), 'n');
  EXPECT_EQ(keyboard.ReadLine(5), "abcde");
}

TEST(Keyboard, KeepsOnlyTheStartOfAnEndlessLine) {
  std::istringstream in(std::string(3 * MAX_TYPED_LINE, '7') + "\r\nnext\n");
  Keyboard keyboard(in);
  // With no limit from the caller, only the keyboard's own limit can shorten the answer. The
  // "next" read after it shows that the surplus was consumed up to its LF.
  EXPECT_EQ(keyboard.ReadLine(std::string::npos).size(), MAX_TYPED_LINE);
  EXPECT_EQ(keyboard.ReadLine(), "next");
}

TEST(Keyboard, EndOfInputEndsTheDialog) {
  std::istringstream in("last");
  Keyboard keyboard(in);
  EXPECT_EQ(keyboard.ReadLine(), "last");  // a last line without its line end
  // Meeting the end after "last" only closes that line; the flag is set by a read that gets no
  // character at all.
  EXPECT_FALSE(keyboard.InputEnded());
  EXPECT_THROW(keyboard.ReadLine(), EndOfInput);
  EXPECT_TRUE(keyboard.InputEnded());
  EXPECT_THROW(keyboard.ReadInteger(), EndOfInput);  // and stays ended
}

// Gives its text, then fails as the file buffer of standard input does when
// its read fails.
class FailingInput : public std::streambuf {
 public:
  // The get area must point into the member, as the parameter has been moved from by then.
  explicit FailingInput(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  // Called once the get area is used up, so the whole text is delivered before the failure.
  int_type underflow() override { throw std::ios_base::failure("read failed"); }

 private:
  std::string text_;
};

TEST(Keyboard, AFailedReadIsTheEndOfInput) {
  const struct {
    const char* text;
    const char* last_answer;  // the line cut by the failure, when one was begun
  } cases[] = {{"7\n", nullptr}, {"7\npart", "part"}};
  for (const auto& c : cases) {
    FailingInput source(c.text);
    std::istream in(&source);
    Keyboard keyboard(in);
    EXPECT_EQ(keyboard.ReadInteger(), 7) << c.text;
    if (c.last_answer != nullptr) {
      // The failure strikes after "part", which is still returned; the following read gets nothing
      // and throws EndOfInput.
      EXPECT_EQ(keyboard.ReadLine(), c.last_answer) << c.text;
    }
    EXPECT_THROW(keyboard.ReadLine(), EndOfInput) << c.text;
  }
}

}  // namespace

}  // namespace common
