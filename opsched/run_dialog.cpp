/*
 * Runs the question-and-answer loop of the program. Each pass gathers the answers and the unit
 * data into the shared state, then prints the data and runs the study on one chosen stream. The
 * questions have a fixed order, because the check on enumeration needs the unit count from the
 * file. A pass that is refused skips the report and goes straight to the question about running
 * again.
 */
#include "opsched/run_dialog.h"

#include <ostream>
#include <string>

#include "common/console.h"
#include "common/file_name.h"
#include "common/keyboard.h"
#include "common/printer.h"
#include "opsched/commitment_states.h"
#include "opsched/commitment_study.h"
#include "opsched/study_report.h"
#include "opsched/unit_data_reader.h"
#include "opsched/unit_data_report.h"

namespace opsched {

bool GetInput(OpschedState& st, common::Console& console, common::Keyboard& keyboard) {
  std::ostream& screen = console.out;
  console.EndLine();
  st.options.to_printer = false;
  screen << " DO YOU WANT OUTPUT ON THE PRINTER? (Y OR N): " << std::flush;
  st.options.to_printer = keyboard.ReadYes();

  console.EndLine();
  screen << "ENTER NAME OF INPUT FILE : " << std::flush;
  st.data_file.input_file_name = common::ReadFileName(keyboard);
  if (common::FileNameRefused(st.data_file.input_file_name, st.data_file.io, console)) return false;

  ReadUnitData(st.data_file, st.data, console);
  if (st.data_file.io.io_failed) return false;

  console.EndLine();
  screen << "SELECT UNIT ORDER OPTION ";
  console.EndLine();
  screen << "1 - PRIORITY ORDER ";
  console.EndLine();
  screen << "2 - COMPLETE ENUMERATION ";
  console.EndLine();
  console.EndLine();
  screen << "ENTER OPTION NUMBER : " << std::flush;
  st.options.order_option = keyboard.ReadInteger();
  // Every number but the priority option counts as enumeration here, so 0 or -1 is refused for a
  // large file as 2 is.
  if (st.options.order_option != PRIORITY_ORDER_OPTION &&
      st.data.unit_count > MAX_ENUMERATED_UNITS) {
    console.StartMessageLine();
    console.Bell();
    screen << "Complete enumeration is limited to " << MAX_ENUMERATED_UNITS
           << " units; this file has " << st.data.unit_count;
    console.EndLine();
    return false;
  }

  console.EndLine();
  screen << "ENTER NUMBER OF SEARCH STATES IN PREVIOUS PERIOD (N) : " << std::flush;
  st.options.search_n = keyboard.ReadInteger();
  console.EndLine();
  screen << "ENTER NUMBER OF SEARCH STATES IN PRESENT PERIOD (X) : " << std::flush;
  st.options.search_x = keyboard.ReadInteger();

  console.EndLine();
  screen << "INCLUDE UP/DOWN TIME CONSTRAINTS (Y OR N) : " << std::flush;
  st.options.updown_answer = keyboard.ReadChar();
  console.EndLine();
  // An empty answer counts as no. The zeros overwrite what was read from the file, so the file's
  // own times return only when ReadUnitData reads them again in the next run.
  if (!common::IsYes(st.options.updown_answer)) {
    // Zero minimum times switch the constraints off for the whole study.
    for (int u = 1; u <= st.data.unit_count; ++u) {
      st.data.min_up[u] = 0;
      st.data.min_down[u] = 0;
    }
  }
  return true;
}

void RunOpsched(OpschedState& st, common::Console& console, common::Keyboard& keyboard,
                common::Printer& printer) {
  for (;;) {
    if (GetInput(st, console, keyboard)) {
      if (st.options.to_printer) printer.NewReport();
      // The unit data, the period tables and the study's end must all go to this one stream to
      // form a single report. The prompts stay on the console either way.
      std::ostream& out = st.options.to_printer ? printer.out() : console.out;
      PrintUnitData(st.data, st.options, st.data_file.input_file_name, out);
      // Built anew for each run, since it is tied to this run's stream; the study reports through
      // it while it is still searching.
      ReportProgress progress(st.data, st.run, out);
      StudyOutcome outcome = CommitmentStudy(st.data, st.options, st.run, st.work, progress);
      PrintStudyEnd(outcome, st.data, st.run, out);
      out.flush();
    }
    console.EndLine();
    console.out << "DO YOU WANT TO RUN OPSCHED AGAIN? (Y OR N) : " << std::flush;
    if (!keyboard.ReadYes()) return;
  }
}

}  // namespace opsched
