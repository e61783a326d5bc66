#pragma once

#include <ostream>

#include "common/real.h"
#include "gridflow/gauss_seidel.h"
#include "gridflow/load_flow_progress.h"
#include "gridflow/newton_raphson.h"

namespace common {
class Console;
}  // namespace common

namespace gridflow {

using common::Real;

// The block written to the console after each Gauss-Seidel sweep: the
// iteration and the largest voltage change (per unit) with its bus.
void WriteGaussSeidelProgress(int iteration, Real max_change, int max_change_bus,
                              std::ostream& out);

// The block written to the console after each Newton-Raphson Jacobian pass:
// the iteration and the largest real and reactive mismatches (per unit).
void WriteNewtonRaphsonProgress(int iteration, Real max_p_mismatch, Real max_q_mismatch,
                                std::ostream& out);

// The dialog's progress sink: each sweep or iteration as its progress
// block, each generator newly held as " Gen g at max var limit" (or min),
// on `console`.
class ConsoleProgress final : public LoadFlowProgress {
 public:
  explicit ConsoleProgress(common::Console& console) : console_(console) {}
  void GaussSeidelSweep(int iteration, Real max_change, int max_change_bus) override;
  void NewtonRaphsonIteration(int iteration, Real max_p_mismatch, Real max_q_mismatch) override;
  void GeneratorHeld(int generator, VarLimit limit) override;

 private:
  common::Console& console_;
};

// The line after the last progress block of a run that did not converge, on
// a line of its own: for a stop " <method> run stopped in iteration
// <iteration>: " and the reason with its bus, for the iteration limit the
// line that says the run reached it without converging. A converged run
// writes nothing.
void WriteGaussSeidelEnd(const GaussSeidelOutcome& outcome, int iteration,
                         common::Console& console);
void WriteNewtonRaphsonEnd(const NewtonRaphsonOutcome& outcome, int iteration,
                           common::Console& console);

}  // namespace gridflow
