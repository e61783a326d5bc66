#include "common/report_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/number_format.h"

namespace common {

namespace {

// Counts the block writes it receives, to show that a line goes out in one
// piece.
class CountingBuffer : public std::stringbuf {
 public:
  int writes = 0;

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    ++writes;
    return std::stringbuf::xsputn(s, n);
  }
};

TEST(ReportLine, AUsualLineIsOneWriteOfItsItemsAndLineEnd) {
  CountingBuffer buffer;
  std::ostream out(&buffer);
  {
    ReportLine line(out);
    line << "PERIOD " << Integer(3, 0) << "   LOAD = " << Fixed(-0.0049, 7, 2) << ' '
         << Scientific(1.5, 12);
    line.Repeat(' ', 3);
    line.Repeat('-', 40);
    line.End();
    EXPECT_EQ(buffer.writes, 1);
    line << "unended";
  }
  EXPECT_EQ(buffer.str(),
            "PERIOD 3   LOAD =   -0.00  1.50000E+00   " + std::string(40, '-') + "\nunended");
  EXPECT_EQ(buffer.writes, 2);
}

// Lines around and past the block's 256 characters, built from every kind of
// item, come out whole: nothing is cut or repeated where a piece is passed on.
TEST(ReportLine, LinesLongerThanItsBlockArePassedOnWhole) {
  for (int lead : {0, 1, 200, 239, 240, 241, 250, 255, 256, 257, 600}) {
    std::ostringstream out;
    std::string expected(static_cast<std::size_t>(lead), 'a');
    {
      ReportLine line(out);
      line.Put(std::string(static_cast<std::size_t>(lead), 'a'));
      line.Repeat(' ', 5);
      line << Integer(-123456789, 12) << "|" << Fixed(2.5, 30, 3);
      line.Repeat('=', 300);
      line.Put(std::string(270, 'z'));
      line.End();
    }
    expected += std::string(5, ' ') + "  -123456789|" + std::string(25, ' ') + "2.500" +
                std::string(300, '=') + std::string(270, 'z') + "\n";
    EXPECT_EQ(out.str(), expected) << "lead " << lead;
  }
}

TEST(ReportLine, LinesReachTheirStreamInTheOrderTheyAreWritten) {
  std::ostringstream out, other;
  {
    ReportLine first(out);
    first << "a";
    first.End();
    ReportLine second(out);  // begun after the first was ended: in order
    second << "b";
    ReportLine elsewhere(other);  // another stream at the same time
    elsewhere << "c";
  }
  {
    // A line that was given only empty text holds none, so it does not
    // stand in the way of another.
    ReportLine empty(out);
    empty << "";
    ReportLine after(out);
    after << "d";
  }
  EXPECT_EQ(out.str(), "a\nbd");
  EXPECT_EQ(other.str(), "c");
}

// The order is held by an assertion, so this test exists in builds with
// assertions only (CI's sanitizer build is one); make test's optimised build
// has neither the check nor the test.
#ifndef NDEBUG
TEST(ReportLineDeathTest, ALineBegunWhileAnotherHoldsTextForItsStreamStopsTheProgram) {
  // That line would reach the stream first.
  auto interleaved = [] {
    std::ostringstream stream;
    ReportLine outer(stream);
    outer << "outer ";
    ReportLine inner(stream);
    inner << "inner";
  };
  EXPECT_DEATH(interleaved(), "out of order");
}
#endif

}  // namespace

}  // namespace common
