#pragma once

#include <memory>
#include <vector>

#include "powerflow/jacobian.h"
#include "powerflow/operating_limits.h"
#include "powerflow/power_flow.h"

namespace powerflow {

// What the outage of one branch came to.
enum class OutageStatus {
  kConverged,  // the network stays whole and its load flow converged
  kIslanded,   // buses lost their reference bus; the rest converged
  kDiverged,   // the load flow of what stays did not converge
};

struct OutageResult {
  int branch = 0;  // the branch row taken out, 0-based
  OutageStatus status = OutageStatus::kDiverged;
  int iterations = 0;
  OperatingFigures figures;  // of the buses still solved; unset when diverged
  int islanded_buses = 0;    // buses cut off from every reference bus
  Real lost_load = 0;        // the real load of those buses, pu
};

// One worker of an outage screening: its own copy of the network, its own
// admittance matrix, Jacobian, sparse LU and work arrays, so that workers on
// several threads share nothing but the base case they read. Built once;
// the symbolic analysis of the base case's Jacobian is made once and kept
// for every outage that leaves the network whole, whose branch is then
// taken out of the admittance matrix by its values alone (its entries stay
// as explicit zeros); buses it cuts off are held as they stand, their rows
// fixing their voltage and angle. The fast-decoupled and DC methods solve
// each outage afresh on a copy of the network without the branch. Every outage starts from the base
// case's solution `base`.
class OutageSolver {
 public:
  // `base` must be the converged solution of `net` by `options`.
  OutageSolver(const Network& net, const PowerFlowResult& base, const SolveOptions& options);
  ~OutageSolver();
  OutageSolver(const OutageSolver&) = delete;
  OutageSolver& operator=(const OutageSolver&) = delete;

  // The load flow of the network with branch row `branch` (0-based, in
  // service) out. Never prints; cannot fail (a failure is kDiverged).
  OutageResult Solve(int branch);

 private:
  // The buses still solved with `branch` out (already out of net_), and
  // whether any base-solved bus lost its reference.
  bool CutsBusesOff(int branch, std::vector<bool>& solved) const;
  // Solves in the base pattern, with the buses of jacobian_.frozen fixed.
  OutageResult SolveWhole(int branch, const std::vector<bool>& solved);
  OutageResult SolveAfresh(const std::vector<bool>& solved);

  Network net_;  // the base network; a branch is out only during its Solve
  const PowerFlowResult& base_;
  SolveOptions options_;
  MethodSettings settings_;
  BusReactiveLimits limits_;
  std::vector<bool> bridge_;  // per branch row: its outage splits an island
  std::vector<bool> candidates_;
  // The base state a solve starts from.
  std::vector<Complex> base_scheduled_;
  std::vector<bool> base_holds_voltage_;
  // The Newton-Raphson work of a whole network.
  ComplexCsc ybus_;
  // For each branch row, its entries (f,f), (f,t), (t,f), (t,t) in ybus_.value; -1 none.
  std::vector<std::array<int, 4>> branch_slot_;
  Jacobian jacobian_;
  std::unique_ptr<SparseLu> lu_;
  bool analysed_ = false;
  // The base case's Jacobian, whose pivots every outage refactors with; they
  // are chosen again from it whenever an outage had to choose its own, so
  // that no outage depends on those solved before it on the same thread.
  std::vector<Real> base_jacobian_;
  long pivot_choices_ = 0;
};

}  // namespace powerflow
