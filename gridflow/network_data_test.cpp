#include "gridflow/network_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "gridflow/gridflow_state.h"
#include "tests/fixture_file.h"

namespace gridflow {

namespace {

// Reads `content` as a network data file, answering `printer_answer` at the
// printer question.
struct ReadResult {
  // Held by pointer, so returning a result moves a pointer and not the network tables.
  std::unique_ptr<GridflowState> st = std::make_unique<GridflowState>();
  std::string screen;
};

ReadResult Read(const std::string& content, const std::string& printer_answer = "n") {
  // A named local, so the file lasts until the reading is over.
  const testing_support::FixtureFile file("net", content);
  std::ostringstream screen;
  common::Console console(screen, false);
  // The first typed line answers the file name prompt and the second the printer question. After a
  // refusal the second line is left unread.
  std::istringstream in(file.name() + "\n" + printer_answer + "\n");
  common::Keyboard keyboard(in);
  ReadResult result;
  ReadNetworkData(*result.st, console, keyboard);
  result.screen = screen.str();
  return result;
}

// Takes the counts in file order. They need not match the records that follow, which lets a test
// announce a bus and leave it out.
std::string Header(int buses, int gens, int branches, int swing) {
  return "title one\ntitle two\n" + std::to_string(buses) + "\n" + std::to_string(gens) + "\n" +
         std::to_string(branches) + "\n" + std::to_string(swing) + "\n";
}

TEST(ReadNetworkData, BusRecordsLandAtTheirOwnNumbers) {
  ReadResult r = Read(Header(3, 0, 0, 1) +
                      "3   Gamma 0.3 0.03 0.93 1.03\n"
                      "1 LongBusName11 0.1 0.01 0.91 1.01\n"
                      "2 B\t2 0.2 0.02 0.92 1.02\n");
  const Network& net = r.st->net;
  ASSERT_FALSE(r.st->data_file.io.io_failed) << r.screen;
  EXPECT_EQ(net.bus_name[3], "Gamma");
  EXPECT_EQ(net.bus_name[1], "LongBusN");  // read whole, first 8 kept
  EXPECT_EQ(net.bus_name[2], "B\t2");      // only a space separates a name
  EXPECT_DOUBLE_EQ(net.p_load[1], 0.1);
  EXPECT_DOUBLE_EQ(net.q_load[3], 0.03);
  EXPECT_DOUBLE_EQ(net.v_min[2], 0.92);
  EXPECT_DOUBLE_EQ(net.v_max[2], 1.02);
  EXPECT_EQ(net.title1, "title one");
  EXPECT_FALSE(r.st->to_printer);
}

// Only the first of the four records is a transformer: the others have a lower-case word, a second
// blank before the word, and no word at all. Four branches give eight entries ordered by bus: 1
// and 2 for bus 1, 3 to 5 for bus 2, 6 to 8 for bus 3.
TEST(ReadNetworkData, TypeWordsAndTransformers) {
  ReadResult r = Read(Header(3, 0, 4, 1) +
                      "1 A 0 0 0.9 1.1\n2 B 0 0 0.9 1.1\n3 C 0 0 0.9 1.1\n"
                      "1 2 0.0 0.1 0.0 100.0 TRAN 1 2 0.95\n"
                      "2 3 0.01 0.1 0.02 100.0 tran 2 3 0.9\n"
                      "1 3 0.01 0.1 0.0 100.0  TRAN 1 3 0.9\n"
                      "3 2 0.01 0.1 0.0 100.0\n");
  const Network& net = r.st->net;
  ASSERT_FALSE(r.st->data_file.io.io_failed) << r.screen;
  EXPECT_EQ(net.transformer_count, 1);
  EXPECT_EQ(net.tran_tap_bus[1], 1);
  EXPECT_EQ(net.tran_nontap_bus[1], 2);
  EXPECT_DOUBLE_EQ(net.tran_ratio[1], 0.95);
  // Bus 1's entries in file order: the transformer, then the " TRA" line.
  EXPECT_EQ(net.be_type[1], "TRAN");
  EXPECT_EQ(net.be_tran[1], 1);
  EXPECT_EQ(net.be_type[2], " TRA");
  EXPECT_EQ(net.be_tran[2], 0);
  EXPECT_EQ(net.be_type[4], "tran");  // bus 2: 1-2, then 2-3, then 3-2
  EXPECT_EQ(net.be_type[5], "");      // a record that ends after its MVA limit
  EXPECT_EQ(net.be_count, 8);
}

// The last record stops right after its MVA limit with no line end, so reading the separator and
// the type word at the end of the file must not count as a failure.
TEST(ReadNetworkData, ALoneCrIsPartOfTheNameAndTheFileEndEndsTheLastBranch) {
  ReadResult r = Read(Header(3, 0, 1, 1) +
                      "1 North 0 0 0.9 1.1\r\n"
                      "2 So\rth 0.5 0.1 0.9 1.1\r\n"
                      "3 C 0 0 0.9 1.1\r\n"
                      "3 1 0.08 0.24 0.025 100.0");
  const Network& net = r.st->net;
  ASSERT_FALSE(r.st->data_file.io.io_failed) << r.screen;
  EXPECT_EQ(net.bus_name[2], "So\rth");
  EXPECT_DOUBLE_EQ(net.p_load[2], 0.5);
  EXPECT_DOUBLE_EQ(net.v_max[2], 1.1);
  EXPECT_EQ(net.be_count, 2);
  EXPECT_EQ(net.be_type[1], "");  // bus 1's end of the 3-1 branch: an empty type word
  EXPECT_DOUBLE_EQ(net.be_mva_limit[1], 100.0);
}

TEST(ReadNetworkData, FortyBranchesFillTheBranchEndTable) {
  std::string text = Header(25, 0, 40, 1);
  for (int i = 1; i <= 25; ++i) text += std::to_string(i) + " N 0 0 0.9 1.1\n";
  for (int l = 1; l <= 40; ++l) {
    // Runs through 1-2 up to 24-25 and then starts again: l = 24 gives 24-25 and l = 25 gives 1-2.
    // The 40 branches make 80 ends, exactly the capacity, with 16 pairs joined twice.
    int a = (l - 1) % 24 + 1;
    text += std::to_string(a) + " " + std::to_string(a + 1) + " 0.01 0.1 0 1 LINE\n";
  }
  ReadResult r = Read(text);
  ASSERT_FALSE(r.st->data_file.io.io_failed) << r.screen;
  EXPECT_EQ(r.st->net.be_count, 80);
  // Entries must be grouped by their from bus in ascending order.
  for (int e = 2; e <= 80; ++e) EXPECT_LE(r.st->net.be_from[e - 1], r.st->net.be_from[e]);
}

// An empty answer counts as no, and so does " Y", since its first character is the blank.
TEST(ReadNetworkData, PrinterAnswerIsTheFirstCharacter) {
  const struct {
    const char* answer;
    bool to_printer;
  } cases[] = {{"y", true}, {"Y", true}, {"n", false}, {"x", false}, {"", false}, {" Y", false}};
  for (const auto& c : cases) {
    ReadResult r = Read(Header(1, 0, 0, 1) + "1 A 0 0 0.9 1.1\n", c.answer);
    EXPECT_EQ(r.st->to_printer, c.to_printer) << '"' << c.answer << '"';
  }
}

// Of 100 characters 80 are kept. The other 20 must be dropped with their line, or they would turn
// up as the second title.
TEST(ReadNetworkData, LongTitleIsCutAndTheSecondReadFromTheNextLine) {
  std::string long_title(100, 'T');
  ReadResult r = Read(long_title + "\nsecond\n1\n0\n0\n1\n1 A 0 0 0.9 1.1\n");
  EXPECT_EQ(r.st->net.title1, std::string(80, 'T'));
  EXPECT_EQ(r.st->net.title2, "second");
}

// A null message means that only the reported line is checked.
struct RefusalCase {
  std::string content;
  int line;
  const char* message = nullptr;  // the problem's line (refusals only)
};

// Expected lines follow from the layout: six header lines, the two buses on 7 and 8, then the
// first generator or branch on 9 and a second one on 10.
TEST(ReadNetworkData, RefusesDataThatDoNotFitWithTheLine) {
  const std::string buses2 = "1 A 0 0 0.9 1.1\n2 B 0 0 0.9 1.1\n";
  const RefusalCase cases[] = {
      {Header(26, 0, 0, 1), 3, "Number of buses 26 is not within 1 to 25"},
      {Header(0, 0, 0, 1), 3, "Number of buses 0 is not within 1 to 25"},
      {Header(2, 21, 0, 1), 4, "Number of generators 21 is not within 0 to 20"},
      {Header(2, 0, 81, 1), 5, "Number of branches 81 is not within 0 to 80"},
      {Header(2, 0, 0, 3), 6, "Swing bus 3 is not within 1 to 2"},
      {Header(2, 0, 0, 1) + "1 A 0 0 0.9 1.1\n3 B 0 0 0.9 1.1\n", 8,
       "Bus record number 3 is not a bus number 1 to 2"},
      {Header(2, 0, 0, 1) + "1 A 0 0 0.9 1.1\n1 B 0 0 0.9 1.1\n", 8, "Bus 1 is given twice"},
      {Header(2, 1, 0, 1) + buses2 + "0 0.1 1.0 1 -1\n", 9,
       "Generator bus 0 is not a bus number 1 to 2"},
      {Header(2, 0, 1, 1) + buses2 + "1 3 0.01 0.1 0 1 LINE\n", 9,
       "Branch end 3 is not a bus number 1 to 2"},
      {Header(2, 0, 2, 1) + buses2 + "1 2 0.01 0.1 0 1 LINE\n1 2 0 0 0 1 LINE\n", 10,
       "Branch with R and X both 0"},
      // R*R + X*X underflows to 0: its admittance would be NaN.
      {Header(2, 0, 1, 1) + buses2 + "1 2 0 1E-300 0 1 LINE\n", 9,
       "Branch impedance too small: R*R + X*X is 0"},
  };
  for (const RefusalCase& c : cases) {
    ReadResult r = Read(c.content);
    EXPECT_TRUE(r.st->data_file.io.io_failed) << c.content;
    std::string where = " error on line " + std::to_string(c.line) + " of input file \n";
    EXPECT_NE(r.screen.find('\a'), std::string::npos) << c.content;
    EXPECT_NE(r.screen.find(where), std::string::npos) << r.screen;
    if (c.message != nullptr) {
      // The bell before and the line end after pin the message down as a whole line, not a part of
      // a longer one.
      EXPECT_NE(r.screen.find(std::string("\a") + c.message + "\n"), std::string::npos) << r.screen;
    }
    // The printer question comes only after a complete read, so its text must be absent.
    EXPECT_EQ(r.screen.find("printer"), std::string::npos) << "asked after a refusal";
  }
}

TEST(ReadNetworkData, RefusesAnEleventhTransformerAnd41stBranch) {
  std::string text = Header(12, 0, 11, 1);
  for (int i = 1; i <= 12; ++i) text += std::to_string(i) + " N 0 0 0.9 1.1\n";
  for (int l = 1; l <= 11; ++l) {
    text += std::to_string(l) + " " + std::to_string(l + 1) + " 0 0.1 0 1 TRAN 1 2 1.0\n";
  }
  ReadResult r = Read(text);
  EXPECT_TRUE(r.st->data_file.io.io_failed);
  EXPECT_NE(r.screen.find("\aMore than 10 transformers\n error on line 29 of input file \n"),
            std::string::npos)
      << r.screen;

  // Self-joined branches take one entry each, so ten of them and 35 others
  // fit; the 36th two-ended branch is refused as soon as its to-bus is read,
  // before the bad R that follows it.
  text = Header(2, 0, 46, 1) + "1 A 0 0 0.9 1.1\n2 B 0 0 0.9 1.1\n";
  for (int l = 1; l <= 10; ++l) text += "1 1 0.01 0.1 0 1 LINE\n";
  for (int l = 1; l <= 35; ++l) text += "1 2 0.01 0.1 0 1 LINE\n";
  text += "1 2 x";
  r = Read(text);
  EXPECT_TRUE(r.st->data_file.io.io_failed);
  EXPECT_NE(r.screen.find("\aMore than 80 branch ends\n error on line 54 of input file \n"),
            std::string::npos)
      << r.screen;
}

TEST(ReadNetworkData, PrematureEndAndBadNumbersReportTheLine) {
  const RefusalCase cases[] = {
      {Header(2, 0, 0, 1) + "1 A 0 0 0.9 1.1\n", 8},         // second bus missing
      {Header(2, 0, 0, 1) + "1 A 0 0 0.9 1.1\n2 Bname", 8},  // name never closed
      {Header(1, 0, 0, 1) + "1 A 0 .5 0.9 1.1\n", 7},        // no digit before the point
      {Header(1, 0, 0, 1) + "1 A 0 5. 0.9 1.1\n", 7},        // none after it
      {"only a title\n", 2},
      {"Only title", 2},                 // the missing line is the second
      {"title one\rtitle two\r1\r", 2},  // a bare CR ends no line
      {"", 1},
  };
  for (const RefusalCase& c : cases) {
    ReadResult r = Read(c.content);
    EXPECT_TRUE(r.st->data_file.io.io_failed) << c.content;
    std::string where = " error on line " + std::to_string(c.line) + " of input file \n";
    EXPECT_NE(r.screen.find(where), std::string::npos) << r.screen;
  }
}

}  // namespace

}  // namespace gridflow
