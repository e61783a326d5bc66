#pragma once

#include <iosfwd>

#include "opsched/commitment_run.h"
#include "opsched/commitment_study.h"
#include "opsched/study_progress.h"
#include "opsched/unit_data.h"

namespace opsched {

// The dialog's progress sink for a study of `data` into `run`: the notice of
// an initial state added to the list, the unit status table, and each
// period's table, on `out` (the printer or the console, as chosen).
class ReportProgress final : public StudyProgress {
 public:
  ReportProgress(const UnitData& data, const CommitmentRun& run, std::ostream& out)
      : data_(data), run_(run), out_(out) {}
  void InitialStateAdded() override;
  void StatesBuilt() override;
  void PeriodSearched(int p) override;

 private:
  const UnitData& data_;
  const CommitmentRun& run_;
  std::ostream& out_;
};

// The end of a study that ended in `outcome`, on `out`: the optimum
// schedule of `run`, or "THERE IS NO SOLUTION".
void PrintStudyEnd(StudyOutcome outcome, const UnitData& data, const CommitmentRun& run,
                   std::ostream& out);

}  // namespace opsched
