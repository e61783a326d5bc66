#include "common/printer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/console.h"
#include "common/keyboard.h"
#include "tests/fixture_file.h"
#include "tests/limit_file_size.h"

namespace common {

namespace {

using testing_support::FileText;

std::string SpoolName(const std::string& what) {
  return testing_support::ProcessFileName("spool_" + what + "_", ".prn");
}

// A report of `lines` numbered lines, longer than the printer holds at once.
std::string Report(int lines) {
  std::string text;
  for (int i = 1; i <= lines; ++i) text += "report line " + std::to_string(i) + " of the study\n";
  return text;
}

std::string Refused(const std::string& name, const std::string& reason) {
  return "Printer file " + name + " cannot be written (" + reason +
         "); printing to the screen instead.\n";
}

TEST(Printer, ASpoolThatFailedIsTriedAgainForEveryReport) {
  // Tests run in parallel processes in one folder: one spool name each.
  const std::string name = SpoolName("test");
  std::filesystem::create_directory(name);  // a folder cannot be written as a spool
  std::ostringstream screen;
  Console console(screen, false);
  Printer printer(name, console);
  const std::string refused =
      "Printer file " + name +
      " cannot be written (Is a directory); printing to the screen instead.\n";

  printer.NewReport();
  printer.out() << "first\n";
  printer.out() << "more of the first\n";  // one line per report, not per write
  printer.NewReport();
  printer.out() << "second\n";
  EXPECT_EQ(screen.str(), refused + "first\nmore of the first\n" + refused + "second\n");

  std::filesystem::remove(name);  // the spool has become writable
  screen.str("");
  printer.NewReport();
  printer.out() << "third\n";
  printer.out().flush();
  EXPECT_EQ(screen.str(), "");
  EXPECT_EQ(FileText(name), "third\n");
  std::filesystem::remove(name);
}

TEST(Printer, OnATerminalTheFailureLineFollowsTheTypedAnswer) {
  std::ostringstream screen;
  Console console(screen, true);
  Printer printer("no_such_folder/spool.prn", console);
  console.out << "Enter option >";  // the user's Enter has ended this line
  printer.out() << "report\n";
  EXPECT_EQ(screen.str(),
            "Enter option >Printer file no_such_folder/spool.prn cannot be written (No such file "
            "or directory); printing to the screen instead.\nreport\n");
}

TEST(Printer, OnAFullDiskEachReportFallsBackInOrderWithTheConsole) {
  std::ostringstream screen;
  Console console(screen, false);
  Printer printer("/dev/full", console);
  const std::string refused = Refused("/dev/full", "No space left on device");

  console.out << "Enter option >";
  printer.NewReport();
  printer.out() << "first line\n" << 12 << " second line\n";
  console.out << "Enter option >";  // the report comes before the next prompt
  printer.NewReport();
  printer.out() << "second report\n";
  printer.out().flush();
  EXPECT_EQ(screen.str(), "Enter option >\n" + refused + "first line\n12 second line\n" +
                              "Enter option >\n" + refused + "second report\n");
}

TEST(Printer, KeepsWhatTheSpoolHeldAndWritesALongReportInFull) {
  const std::string name = SpoolName("append");
  std::ofstream(name, std::ios::binary) << "printed by an earlier run\n";
  std::ostringstream screen;
  Console console(screen, false);
  const std::string report = Report(3000);
  {
    Printer printer(name, console);
    printer.NewReport();
    // Piece by piece, as the reports write it.
    for (std::size_t i = 0; i < report.size(); i += 7) printer.out() << report.substr(i, 7);
  }
  EXPECT_EQ(screen.str(), "");
  EXPECT_EQ(FileText(name), "printed by an earlier run\n" + report);
  std::filesystem::remove(name);
}

TEST(Printer, WhatIsHeldIsWrittenWhenTheEndOfInputUnwindsTheSession) {
  const std::string name = SpoolName("unwind");
  std::ostringstream screen;
  Console console(screen, false);
  std::istringstream typed("1\n");
  Keyboard keyboard(typed);
  EXPECT_THROW(
      {
        Printer printer(name, console);
        printer.out() << Report(2);
        for (;;) keyboard.ReadInteger();  // a dialog that asks until the input ends
      },
      EndOfInput);
  EXPECT_EQ(FileText(name), Report(2));
  std::filesystem::remove(name);
}

TEST(Printer, AWriteThatFailsPartWayLeavesWholeLinesAndTheCutLineGoesToTheScreen) {
  // A file-size limit stands in for a disk that fills in the middle of a
  // block. Every line of Report(9) is 27 characters long.
  const std::string report = Report(9);
  // Longer than the printer holds at once: its line cut at the limit began
  // in the block written before.
  const std::string long_report = Report(400);
  const std::size_t long_cut = long_report.rfind('\n', 8199) + 1;
  const struct {
    const char* what;
    std::string earlier;  // in the spool before the printer starts
    rlim_t limit;
    const std::string& report;
    std::string spool;   // the spool afterwards
    std::string screen;  // after the failure line
  } cases[] = {
      {"cut in the fourth line", "", 100, report, Report(3), report.substr(81)},
      {"an earlier unended line is kept", "unended", 100, report, "unended" + Report(3),
       report.substr(81)},
      {"cut in the first line", "", 10, report, "", report},
      {"cut at a line end", "", 54, report, Report(2), report.substr(54)},
      {"a line begun in the block before", "", 8200, long_report, long_report.substr(0, long_cut),
       long_report.substr(long_cut)},
  };
  for (const auto& c : cases) {
    const std::string name = SpoolName("partial");
    std::ofstream(name, std::ios::binary) << c.earlier;
    EXPECT_EXIT(
        {
          const rlimit old_limit = testing_support::LimitFileSize(c.limit);
          std::ostringstream screen;
          Console console(screen, false);
          {
            Printer printer(name, console);
            printer.out() << c.report;
          }
          setrlimit(RLIMIT_FSIZE, &old_limit);
          std::ofstream(name + ".screen", std::ios::binary) << screen.str();
          std::_Exit(0);
        },
        testing::ExitedWithCode(0), "")
        << c.what;
    EXPECT_EQ(FileText(name), c.spool) << c.what;
    EXPECT_EQ(FileText(name + ".screen"), Refused(name, "File too large") + c.screen) << c.what;
    std::filesystem::remove(name);
    std::filesystem::remove(name + ".screen");
  }
}

}  // namespace

}  // namespace common
