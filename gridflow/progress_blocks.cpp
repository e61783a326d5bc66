#include "gridflow/progress_blocks.h"

#include "common/number_format.h"

namespace gridflow {

namespace {

void WriteIterationHeading(int iteration, std::ostream& out) {
  out << "**************************************************************\n"
         "\n"
         "                    ITERATION ";
  common::WriteInteger(out, iteration, 0);
  out << "\n\n";
}

}  // namespace

void WriteGaussSeidelProgress(int iteration, Real max_change, int max_change_bus,
                              std::ostream& out) {
  WriteIterationHeading(iteration, out);
  out << "Maximum change in the voltage is ";
  common::WriteFixed(out, max_change, 9, 5);
  out << " at bus ";
  common::WriteInteger(out, max_change_bus, 1);
  out << "\n\n";
}

void WriteNewtonRaphsonProgress(int iteration, Real max_p_mismatch, Real max_q_mismatch,
                                std::ostream& out) {
  WriteIterationHeading(iteration, out);
  out << "The maximum P mismatch is ";
  common::WriteFixed(out, max_p_mismatch, 11, 4);
  out << "\nThe maximum Q mismatch is ";
  common::WriteFixed(out, max_q_mismatch, 11, 4);
  out << "\n\n";
}

}  // namespace gridflow
