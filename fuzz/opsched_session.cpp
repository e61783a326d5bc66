// A whole opsched session per input: runs of the dialog typed from the
// keyboard lines, each reading the data file, until they end. After every
// run its report is checked against the tables it came from.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/keyboard.h"
#include "common/printer.h"
#include "fuzz/harness.h"
#include "opsched/opsched_state.h"
#include "opsched/options.h"
#include "opsched/session.h"

namespace {

using opsched::OpschedState;
using opsched::Real;

// The widest report line: a title of 80 columns (tables of 10 units are
// narrower).
constexpr std::size_t REPORT_COLUMNS = 80;

constexpr std::string_view DATA_PROMPT = "ENTER NAME OF INPUT FILE : ";
constexpr std::string_view AGAIN_PROMPT = "DO YOU WANT TO RUN OPSCHED AGAIN? (Y OR N) : ";

// A reported figure and the one computed again agree to the report's
// rounding (`unit` is its last digit) and the 15 significant digits written.
bool Agrees(double reported, double computed, double unit) {
  return std::fabs(reported - computed) <= unit / 2 + 1e-12 * std::fabs(computed) + 1e-9;
}

class OpschedChecks {
 public:
  OpschedChecks(OpschedState& st, fuzz::Session& session) : st_(st), session_(session) {}

  void BeforeRead() {
    std::string console = session_.NewConsoleText();
    std::string spool = session_.NewSpoolText();
    report_ += console + spool;
    lines_.Check(console, spool);
    if (!fuzz::EndsWith(session_.console_text(), AGAIN_PROMPT)) return;
    CheckRun(report_);
    report_.clear();
  }

  std::string Answer(const std::string& line) {
    if (fuzz::EndsWith(session_.console_text(), DATA_PROMPT)) return fuzz::DataFileAnswer(line);
    return line;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const { fuzz::Fail(what, report_); }

  void CheckCostsFinite() const {
    for (int t = 0; t <= st_.data.period_count; ++t) {
      for (int s = 1; s <= st_.run.state_count; ++s) {
        if (!std::isfinite(st_.run.period[t].pcost[s]) ||
            !std::isfinite(st_.run.period[t].fcost[s])) {
          Fail("a cost of period " + std::to_string(t) + " state " + std::to_string(s) +
               " is not finite");
        }
      }
    }
  }

  // The tables of a study that ran hold finite costs, and its schedule's
  // total is the sum of its production and start-up costs.
  void CheckRun(const std::string& report) const {
    // Whole lines, so that a title holding the words does not count.
    constexpr std::string_view SCHEDULE = "\nOPTIMUM COMMITMENT SCHEDULE \n\nTOTAL COST = ";
    bool studied = report.find(SCHEDULE) != std::string::npos ||
                   report.find("\nTHERE IS NO SOLUTION\n") != std::string::npos;
    if (!studied) return;
    CheckCostsFinite();
    std::size_t at = report.rfind(SCHEDULE);
    if (at == std::string::npos) return;
    at += SCHEDULE.size();
    double total = 0;
    if (!fuzz::ParseNumber(std::string_view(report).substr(at), total)) {
      Fail("TOTAL COST has no number");
    }
    // The rows after the dashes: period, state, statuses, PCOST, load; the
    // last period first.
    std::size_t dashes = report.find("\n---", at);
    if (dashes == std::string::npos) Fail("the schedule has no table");
    std::vector<std::string_view> lines =
        fuzz::Lines(std::string_view(report).substr(report.find('\n', dashes + 1) + 1));
    if (static_cast<int>(lines.size()) < st_.data.period_count)
      Fail("the schedule has too few rows");
    std::vector<int> state(static_cast<std::size_t>(st_.data.period_count) + 1, 0);
    state[0] = st_.run.init_state;
    for (int row = 0; row < st_.data.period_count; ++row) {
      std::vector<std::string_view> words = fuzz::Words(lines[static_cast<std::size_t>(row)]);
      double period = 0, s = 0, pcost = 0;
      if (words.size() < 4 || !fuzz::ParseNumber(words[0], period) ||
          !fuzz::ParseNumber(words[1], s) || !fuzz::ParseNumber(words[words.size() - 2], pcost)) {
        Fail("a schedule row cannot be read");
      }
      int t = st_.data.period_count - row;
      int b = static_cast<int>(s);
      if (static_cast<int>(period) != t || b < 1 || b > st_.run.state_count) {
        Fail("schedule row of period " + std::to_string(t) + " names period " +
             std::to_string(period) + " state " + std::to_string(s));
      }
      if (!Agrees(pcost, st_.run.period[t].pcost[b], 1)) {
        Fail("PCOST of period " + std::to_string(t) + " is not the state's production cost");
      }
      state[static_cast<std::size_t>(t)] = b;
    }
    // Summed again: a unit starts when it is on in a period and was off in
    // the one before (an initial status below 0 is off).
    Real sum = 0;
    for (int t = 1; t <= st_.data.period_count; ++t) {
      int b = state[static_cast<std::size_t>(t)];
      int r = state[static_cast<std::size_t>(t) - 1];
      Real start = 0;
      for (int u = 1; u <= st_.data.unit_count; ++u) {
        bool was_off =
            t == 1 ? st_.data.init_status[u] < 0 : !opsched::InSet(st_.run.state_units[r], u);
        if (opsched::InSet(st_.run.state_units[b], u) && was_off) start += st_.data.start_cost[u];
      }
      sum = (sum + start) + st_.run.period[t].pcost[b];
    }
    if (!Agrees(total, sum, 0.01)) {
      Fail("TOTAL COST " + std::to_string(total) + " is not the schedule's costs summed again (" +
           std::to_string(sum) + ")");
    }
  }

  OpschedState& st_;
  fuzz::Session& session_;
  fuzz::TextLineCheck lines_{REPORT_COLUMNS, session_.terminal()};
  std::string report_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Session session(data, size, "opsched.prn");
  opsched::Options options;
  auto parse = [&](int argc, char** argv, std::ostream& out, std::ostream& err) {
    return opsched::ParseOptions(argc, argv, options, out, err);
  };
  if (session.CommandLine("opsched", parse) || options.mode != opsched::Mode::kDialog) return 0;
  auto st = std::make_unique<OpschedState>();
  OpschedChecks checks(*st, session);
  session.feed().OnRead([&] { checks.BeforeRead(); },
                        [&](const std::string& line) { return checks.Answer(line); });
  {
    common::Keyboard keyboard(session.keyboard_input());
    common::Printer printer("opsched.prn", session.console());
    opsched::RunSession(*st, session.console(), keyboard, printer);
    // Ended by a no to the question whether to run again; at the end of the
    // input the feed has checked already.
    if (!keyboard.InputEnded()) checks.BeforeRead();
  }
  session.CheckFilesHoldWholeLines();
  return 0;
}
