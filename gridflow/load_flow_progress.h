#pragma once

#include "common/real.h"

namespace gridflow {

using common::Real;

// The reactive limit a generator is held at.
enum class VarLimit { kMax, kMin };

// What a solution run tells as it goes, in the order it happens: one call
// per sweep or iteration, and one per generator newly held at a limit. The
// dialog passes a sink that writes the progress blocks and limit messages to
// the console (ConsoleProgress); a solver or a test may pass its own, or
// SilentProgress. How the run ended is its return value, not a call here.
class LoadFlowProgress {
 public:
  // After each complete Gauss-Seidel sweep: its number and the largest
  // voltage change (per unit) with its bus.
  virtual void GaussSeidelSweep(int iteration, Real max_change, int max_change_bus) = 0;
  // After each Newton-Raphson Jacobian pass: its number and the largest real
  // and reactive mismatches (per unit).
  virtual void NewtonRaphsonIteration(int iteration, Real max_p_mismatch, Real max_q_mismatch) = 0;
  // Generator `generator` (file order) is newly held at `limit`.
  virtual void GeneratorHeld(int generator, VarLimit limit) = 0;

 protected:
  LoadFlowProgress() = default;
  LoadFlowProgress(const LoadFlowProgress&) = default;
  LoadFlowProgress& operator=(const LoadFlowProgress&) = default;
  ~LoadFlowProgress() = default;
};

// A sink that tells nobody.
class SilentProgress final : public LoadFlowProgress {
 public:
  void GaussSeidelSweep(int, Real, int) override {}
  void NewtonRaphsonIteration(int, Real, Real) override {}
  void GeneratorHeld(int, VarLimit) override {}
};

}  // namespace gridflow
