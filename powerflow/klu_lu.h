#pragma once

#include <memory>

#include "powerflow/sparse_lu.h"

namespace powerflow {

// SparseLu by SuiteSparse KLU, the sparse LU made for circuit matrices.
class KluLu final : public SparseLu {
 public:
  KluLu();
  ~KluLu() override;
  KluLu(const KluLu&) = delete;
  KluLu& operator=(const KluLu&) = delete;

  bool Analyse(const RealCsc& matrix) override;
  bool Factor(const std::vector<Real>& values) override;
  bool Refactor(const std::vector<Real>& values) override;
  bool Solve(std::vector<Real>& rhs) override;
  long PivotChoices() const override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace powerflow
