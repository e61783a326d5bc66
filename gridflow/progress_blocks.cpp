#include "gridflow/progress_blocks.h"

#include "common/number_format.h"

namespace gridflow {

namespace {

void WriteIterationHeading(int iteration, std::ostream& out) {
  out << "**************************************************************\n"
         "\n"
         "                    ITERATION "
      << common::FormatInteger(iteration, 0) << "\n\n";
}

}  // namespace

void WriteGaussSeidelProgress(int iteration, Real max_change, int max_change_bus,
                              std::ostream& out) {
  WriteIterationHeading(iteration, out);
  out << "Maximum change in the voltage is " << common::FormatFixed(max_change, 9, 5) << " at bus "
      << common::FormatInteger(max_change_bus, 1) << "\n\n";
}

void WriteNewtonRaphsonProgress(int iteration, Real max_p_mismatch, Real max_q_mismatch,
                                std::ostream& out) {
  WriteIterationHeading(iteration, out);
  out << "The maximum P mismatch is " << common::FormatFixed(max_p_mismatch, 11, 4) << "\n"
      << "The maximum Q mismatch is " << common::FormatFixed(max_q_mismatch, 11, 4) << "\n\n";
}

}  // namespace gridflow
