#include "common/printer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/console.h"

namespace common {

namespace {

std::string FileText(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Printer, ASpoolThatFailedIsTriedAgainForEveryReport) {
  // Tests run in parallel processes in one folder: one spool name each.
  const std::string name = "spool_test_" + std::to_string(getpid()) + ".prn";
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

}  // namespace

}  // namespace common
