#pragma once

namespace opsched {

// What a study tells as it goes, in the order it happens. The dialog passes
// a sink that writes the status table and each period's table to the chosen
// stream (ReportProgress); a solver or a test may pass its own. How the
// study ended is its return value, not a call here.
class StudyProgress {
 public:
  // The initial state was not among the states built: it was added as the
  // last one.
  virtual void InitialStateAdded() = 0;
  // The list of commitment states is complete.
  virtual void StatesBuilt() = 0;
  // Period p is searched (p = 0: the initial conditions are set): its record
  // and the up/down counters hold it.
  virtual void PeriodSearched(int p) = 0;

 protected:
  StudyProgress() = default;
  StudyProgress(const StudyProgress&) = default;
  StudyProgress& operator=(const StudyProgress&) = default;
  ~StudyProgress() = default;
};

}  // namespace opsched
