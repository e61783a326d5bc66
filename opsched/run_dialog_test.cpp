/*
 * Drives the dialog with typed text held in a string and compares the resulting state or screen
 * text. Data files are written as fixtures, and their names are typed in like a user's answer.
 * Because input that runs out throws, the length of each typed text also checks how many questions
 * are asked. The last test runs whole sessions to compare a reused state with a fresh one.
 */
#include "opsched/run_dialog.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/console.h"
#include "common/keyboard.h"
#include "common/printer.h"
#include "opsched/study_fixture.h"
#include "tests/fixture_file.h"

namespace opsched {

namespace {

// A one-unit study of one period.
constexpr const char* SMALL_STUDY = "T1\nT2\n1\nUNIT 1\n2 10 900\n10 20 20\n4 3 1\n1 1\n5\n";

// Feeds each set of answers through all the questions and checks how odd ones are taken. A leading
// blank is skipped, so " 7" gives 7, while "x", "abc" and 32768 give 0 and -1 is kept. The minimum
// times 4 and 3 come from the file's unit and survive only a yes to the last question; "N" and an
// empty line both turn them into 0. Option numbers other than 1 pass because the file has a single
// unit.
TEST(GetInput, AnswersSetTheOptions) {
  struct Case {
    std::string printer, option, search_n, search_x, updown;
    bool to_printer;
    int order_option, n, x, min_up, min_down;
  };
  const Case cases[] = {
      {"YES", "1", "3", "2", "Y", true, 1, 3, 2, 4, 3},
      {"no", "2", " 7", "x", "yes", false, 2, 7, 0, 4, 3},
      {"", "-1", "32768", "1", "N", false, -1, 0, 1, 0, 0},
      {"y", "abc", "5", "5", "", true, 0, 5, 5, 0, 0},
  };
  const testing_support::FixtureFile study("od", SMALL_STUDY);
  const std::string& path = study.name();
  for (const Case& c : cases) {
    auto st = NewState();
    std::istringstream typed(c.printer + "\n" + path + "\n" + c.option + "\n" + c.search_n + "\n" +
                             c.search_x + "\n" + c.updown + "\n");
    common::Keyboard keyboard(typed);  // running out of input throws: the test fails
    std::ostringstream screen;
    common::Console console(screen, false);
    EXPECT_TRUE(GetInput(*st, console, keyboard));
    EXPECT_EQ(st->options.to_printer, c.to_printer) << c.printer;
    EXPECT_EQ(st->options.order_option, c.order_option) << c.option;
    EXPECT_EQ(st->options.search_n, c.n) << c.search_n;
    EXPECT_EQ(st->options.search_x, c.x) << c.search_x;
    EXPECT_EQ(st->data.min_up[1], c.min_up) << c.updown;
    EXPECT_EQ(st->data.min_down[1], c.min_down) << c.updown;
  }
}

// Checks both sides of the limit. A name of 25 characters reaches the file reader, which reports
// that no such file exists, with its line number 0; one of 26 is refused earlier, without that
// second line. The typed text ends after the name, so another question would throw.
TEST(GetInput, AFileNameLongerThan25CharactersIsRefusedNotCut) {
  const struct {
    const char* typed;
    const char* report;  // what follows the file-name prompt
  } cases[] = {
      {"abcdefghijklmnopqrstuvwxy",
       "\n\aFile does not exist\n error on line 0 of input file \n"},  // 25: used as typed
      {"abcdefghijklmnopqrstuvwxyz",
       "\n\aFile name is longer than 25 characters and is not used\n"},
      {"abcdefghijklmnopqrstuvwxyz0123",
       "\n\aFile name is longer than 25 characters and is not used\n"},
  };
  for (const auto& c : cases) {
    auto st = NewState();
    std::istringstream typed("n\n" + std::string(c.typed) + "\n");
    common::Keyboard keyboard(typed);  // running out of input throws: the test fails
    std::ostringstream screen;
    common::Console console(screen, false);
    EXPECT_FALSE(GetInput(*st, console, keyboard));
    EXPECT_TRUE(st->data_file.io.io_failed);
    const std::string expected = std::string("ENTER NAME OF INPUT FILE : ") + c.report;
    // Without this stop, a screen text shorter than the expected one would make the subtraction
    // below wrap around and substr throw.
    ASSERT_GE(screen.str().size(), expected.size()) << c.typed;
    EXPECT_EQ(screen.str().substr(screen.str().size() - expected.size()), expected) << c.typed;
  }
}

// Nine units are one more than enumeration takes. The typed text ends with the option number,
// which shows that the refusal comes before the search questions.
TEST(GetInput, EnumerationRefusalOnATerminalFollowsTheTypedLine) {
  std::string nine_units = "T1\nT2\n9\n";
  for (int u = 1; u <= 9; ++u) nine_units += "UNIT\n2 10 900\n10 20 20\n4 3 1\n";
  const testing_support::FixtureFile study("oe", nine_units + "1 1\n5\n");
  const std::string& path = study.name();
  auto st = NewState();
  std::istringstream typed("n\n" + path + "\n2\n");
  common::Keyboard keyboard(typed);  // running out of input throws: the test fails
  std::ostringstream screen;
  common::Console console(screen, true);  // the user's Enter has ended the option's line
  EXPECT_FALSE(GetInput(*st, console, keyboard));
  // The bell follows the prompt with no newline between them, unlike in the file name test, whose
  // console is made with false and starts a new line first.
  const std::string tail =
      "ENTER OPTION NUMBER : \aComplete enumeration is limited to 8 units; this file has 9\n";
  ASSERT_GE(screen.str().size(), tail.size());
  EXPECT_EQ(screen.str().substr(screen.str().size() - tail.size()), tail);
}

// The console text of one whole session typed as `typed`.
std::string Session(const std::string& typed) {
  auto st = NewState();
  std::istringstream in(typed);
  common::Keyboard keyboard(in);  // running out of input throws: the test fails
  std::ostringstream screen;
  common::Console console(screen, false);
  common::Printer printer("/dev/null", console);
  RunOpsched(*st, console, keyboard, printer);
  return screen.str();
}

// Both studies of the first session share one OpschedState, so values left by three units and
// three loads could leak into the study of one unit and one load. The second session runs the
// small study on a new state, and the two texts must agree.
TEST(RunOpsched, AStudyAfterALargerOnePrintsWhatAFreshSessionPrints) {
  const testing_support::FixtureFile small_file("os", SMALL_STUDY);
  const testing_support::FixtureFile large_file("ol",
                                                "T1\nT2\n3\nUNIT 1\n2 10 900\n10 20 20\n4 3 1\n"
                                                "UNIT 2\n1 15 1100\n12 30 25\n2 2 -1\n"
                                                "UNIT 3\n3 8 1000\n5 10 22\n1 1 2\n"
                                                "3 2\n12 25 18\n");
  const std::string& small = small_file.name();
  const std::string& large = large_file.name();
  const std::string again = "DO YOU WANT TO RUN OPSCHED AGAIN? (Y OR N) : ";
  auto study = [](const std::string& file, const char* option) {
    // No printer, so that the tables land in the screen text that is compared; then the file, the
    // order option, 4 for both search sizes and yes to the time constraints.
    return "n\n" + file + "\n" + option + "\n4\n4\ny\n";
  };
  const std::string both = Session(study(large, "2") + "y\n" + study(small, "1") + "n\n");
  const std::string alone = Session(study(small, "1") + "n\n");
  // The first study ends at its question about running again; what follows that question belongs
  // to the small study alone.
  const std::size_t first_end = both.find(again);
  ASSERT_NE(first_end, std::string::npos);
  // Makes sure the text appears at least twice, as two searches that both came to nothing could
  // also print alike.
  EXPECT_NE(both.find("TOTAL COST"), both.rfind("TOTAL COST")) << "both studies find a schedule";
  EXPECT_EQ(both.substr(first_end + again.size()), alone);
}

}  // namespace

}  // namespace opsched
