// A whole gridflow session per input: the data file, then the menu dialog
// typed from the keyboard lines, until they end. After every run, and at
// every answer, the invariants of the network's state are checked.
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/keyboard.h"
#include "common/printer.h"
#include "fuzz/harness.h"
#include "gridflow/gridflow_state.h"
#include "gridflow/options.h"
#include "gridflow/session.h"

namespace {

using gridflow::GridflowState;

// The widest report line (the solution report's 79 columns, a title of 80).
constexpr std::size_t REPORT_COLUMNS = 80;

constexpr std::string_view DATA_PROMPT = " Enter name of input data file :";
constexpr std::string_view SOLUTION_PROMPT = "Enter name of solution data file :";
constexpr std::string_view MENU_PROMPT = "7 - quit\n\nEnter option >";

bool Finite(gridflow::Complex c) { return std::isfinite(c.re) && std::isfinite(c.im); }

void RequireFinite(bool finite, const std::string& what, int index, const std::string& console) {
  if (!finite) {
    fuzz::Fail(what + " of bus " + std::to_string(index) + " is not finite",
               console.substr(console.size() > 3000 ? console.size() - 3000 : 0));
  }
}

class GridflowChecks {
 public:
  GridflowChecks(GridflowState& st, fuzz::Session& session) : st_(st), session_(session) {}

  // Runs while the program waits for an answer.
  void BeforeRead() {
    lines_.Check(session_.NewConsoleText(), session_.NewSpoolText());
    // The network is built once its file has been read without a failure:
    // the only answer before it is the file's name.
    if (st_.net.bus_count == 0 || st_.data_file.io.io_failed) return;
    const std::string& console = session_.console_text();
    // The admittance matrix is built once from data whose branches all have
    // a finite admittance.
    for (int i = 1; i <= st_.net.bus_count; ++i) {
      for (int k = 1; k <= st_.net.bus_count; ++k) {
        RequireFinite(Finite(st_.net.ybus[i][k]), "ybus element " + std::to_string(k), i, console);
      }
    }
    // A run ended when the main menu asks again after option 2 or 3.
    std::string run_text = console.substr(run_start_);
    run_start_ = console.size();
    // Empty lines at the prompt ask again without a new run.
    if (run_text.empty() || !fuzz::EndsWith(console, MENU_PROMPT)) return;
    if (menu_option_ != 2 && menu_option_ != 3) return;
    // A stopped run leaves the voltages of the last complete iteration, and
    // every complete iteration has finite voltages.
    for (int i = 1; i <= st_.net.bus_count; ++i) {
      RequireFinite(Finite(st_.run.bus_v[i]), "the voltage", i, console);
      RequireFinite(Finite(st_.run.bus_v_polar[i]), "the polar voltage", i, console);
    }
    bool stopped = run_text.find(" Gauss-Seidel run stopped in iteration") != std::string::npos ||
                   run_text.find(" Newton-Raphson run stopped in iteration") != std::string::npos;
    if (stopped) return;
    for (int i = 1; i <= st_.net.bus_count; ++i) {
      RequireFinite(std::isfinite(st_.run.p_calc[i]) && std::isfinite(st_.run.q_calc[i]),
                    "the computed injection", i, console);
      RequireFinite(std::isfinite(st_.run.p_sched[i]) && std::isfinite(st_.run.q_sched[i]),
                    "the scheduled injection", i, console);
      // The mismatches are Newton-Raphson's; Gauss-Seidel leaves them alone.
      if (menu_option_ == 3) {
        RequireFinite(
            std::isfinite(st_.nr_work.p_mismatch[i]) && std::isfinite(st_.nr_work.q_mismatch[i]),
            "the mismatch", i, console);
      }
    }
  }

  // The answer typed: the file names at their prompts, else the line.
  std::string Answer(const std::string& line) {
    const std::string& console = session_.console_text();
    if (fuzz::EndsWith(console, DATA_PROMPT)) return fuzz::DataFileAnswer(line);
    if (fuzz::EndsWith(console, MENU_PROMPT)) RecordMenuOption(line);
    if (fuzz::EndsWith(console, SOLUTION_PROMPT)) {
      bool ends = !line.empty() && line.back() == '\n';
      std::string typed = fuzz::ConfineName(ends ? line.substr(0, line.size() - 1) : line);
      session_.VoltageFileNamed(typed);
      return ends ? typed + "\n" : typed;
    }
    return line;
  }

 private:
  // The main menu's option as its keyboard read takes it: the first word of
  // the first line that is not blank, 0 when it is not an integer.
  void RecordMenuOption(const std::string& line) {
    // A line of blanks: the menu reads the next one.
    if (std::optional<common::TypedInteger> typed = common::FirstWordInteger(line)) {
      menu_option_ = typed->value;
    }
  }

  GridflowState& st_;
  fuzz::Session& session_;
  fuzz::TextLineCheck lines_{REPORT_COLUMNS, session_.terminal()};
  std::size_t run_start_ = 0;
  int menu_option_ = 0;  // the option the main menu read last
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Session session(data, size, "gridflow.prn");
  gridflow::Options options;
  auto parse = [&](int argc, char** argv, std::ostream& out, std::ostream& err) {
    return gridflow::ParseOptions(argc, argv, options, out, err);
  };
  if (session.CommandLine("gridflow", parse) || options.mode != gridflow::Mode::kDialog) return 0;
  auto st = std::make_unique<GridflowState>();
  GridflowChecks checks(*st, session);
  session.feed().OnRead([&] { checks.BeforeRead(); },
                        [&](const std::string& line) { return checks.Answer(line); });
  {
    common::Keyboard keyboard(session.keyboard_input());
    common::Printer printer("gridflow.prn", session.console());
    gridflow::RunSession(*st, session.console(), keyboard, printer);
    // Ended by option 7 or a refused file; at the end of the input the feed
    // has checked already.
    if (!keyboard.InputEnded()) checks.BeforeRead();
  }
  session.CheckFilesHoldWholeLines();
  return 0;
}
