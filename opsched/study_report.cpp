/*
 * Turns the events of a study into printed tables and its outcome into a closing report.
 */
#include "opsched/study_report.h"

#include <ostream>

#include "opsched/period_table_report.h"
#include "opsched/schedule_report.h"
#include "opsched/status_table_report.h"

namespace opsched {

void ReportProgress::InitialStateAdded() {
  out_ << "INITIAL STATE NOT IN PRIORITY LIST, ADDING STATE TO LIST" << '\n';
}

void ReportProgress::StatesBuilt() { PrintStatusTable(data_, run_, out_); }

// The sink holds references, so the table shows the run as it stands at this call.
void ReportProgress::PeriodSearched(int p) { PrintPeriodTable(data_, run_, p, out_); }

void PrintStudyEnd(StudyOutcome outcome, const UnitData& data, const CommitmentRun& run,
                   std::ostream& out) {
  // The schedule needs every period reached, so other outcomes get the message instead.
  if (outcome == StudyOutcome::kScheduled) {
    PrintSchedule(data, run, out);
  } else {
    out << "THERE IS NO SOLUTION" << '\n';
  }
}

}  // namespace opsched
