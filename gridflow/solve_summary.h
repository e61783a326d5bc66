#pragma once

#include <ostream>

#include "gridflow/solve_solution.h"

namespace gridflow {

// The summary of a solved case on `out`: the case and its counts in
// service, the method and its iterations, converged or not with the largest
// mismatch (pu) and its bus; the totals of generation, load, bus shunts,
// series losses (MW, Mvar) and line charging (Mvar); the lowest and highest
// voltage (pu) with their buses; then each limit passed: a bus outside
// V min..V max, a branch above its rate A (MVA at either end), a generator
// at or beyond a reactive limit. Cannot fail (the stream's state tells).
void WriteSolveSummary(std::ostream& out, const SolvedCase& solved);

// The --report full tables after the summary, in fixed columns: every bus
// (number, type, Vm pu, Va degrees, P and Q injected MW and Mvar), every
// generator row (bus, status, Pg MW, Qg Mvar, limit), every branch row
// (ends, status, P and Q into each end, loading percent).
void WriteSolveTables(std::ostream& out, const SolvedCase& solved);

}  // namespace gridflow
