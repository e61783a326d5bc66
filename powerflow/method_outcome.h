#pragma once

#include <functional>
#include <vector>

#include "powerflow/sparse_matrix.h"

namespace powerflow {

// The bus voltages a method starts from and leaves: magnitude (pu), angle
// (radians) and the complex voltage, one entry a bus.
struct Voltages {
  std::vector<Real> vm, va;
  std::vector<Complex> v;

  // Sets v from vm and va for every bus.
  void UpdateComplex();
};

// What a method reports after each of its iterations, for a progress line.
struct Progress {
  const char* method = "";
  int iteration = 0;      // 0 for the start
  Real max_mismatch = 0;  // pu
};
using ProgressCallback = std::function<void(const Progress&)>;

// How a method runs: its stop rule and whom it tells of its progress.
struct MethodSettings {
  Real tolerance = 1e-8;  // on the largest mismatch, pu
  int max_iterations = 20;
  ProgressCallback progress;  // may be empty
  // The LU already holds the pivots of a matrix like the first Jacobian (a
  // base case's, for its outages): the first iteration refactors with them
  // too instead of choosing its own.
  bool keep_pivots = false;
};

enum class MethodStop {
  kConverged,
  kIterationLimit,
  kSingular,   // the linear system could not be factored or solved
  kNotFinite,  // a mismatch or a voltage is no longer finite
};

// What a method came to. The voltages are those of its last iteration.
struct MethodOutcome {
  MethodStop stop = MethodStop::kIterationLimit;
  int iterations = 0;
  Real max_mismatch = 0;  // pu, at the last voltages
  int worst_bus = -1;     // internal index of the largest mismatch; -1 none
};

// The largest mismatch of the variable buses (position[bus] >= 0) of
// S_calc − S_scheduled at `v`, the Q part only where a bus does not hold
// its voltage, with `current` = Ybus·V; `worst_bus` its bus. Writes the
// mismatch vector into `f` (P at 2p, Q at 2p + 1; 0 for a held Q) when it
// is not null. A bus of `frozen` (when not null) has no mismatch: 0 for
// both. A value that is not finite counts as the largest.
Real LargestMismatch(const std::vector<Complex>& v, const std::vector<Complex>& current,
                     const std::vector<Complex>& scheduled, const std::vector<int>& position,
                     const std::vector<bool>& holds_voltage, std::vector<Real>* f, int& worst_bus,
                     const std::vector<bool>* frozen = nullptr);

}  // namespace powerflow
