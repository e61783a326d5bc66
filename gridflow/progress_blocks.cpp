#include "gridflow/progress_blocks.h"

#include "common/console.h"
#include "common/number_format.h"

namespace gridflow {

namespace {

void WriteIterationHeading(int iteration, std::ostream& out) {
  out << "**************************************************************\n"
         "\n"
         "                    ITERATION ";
  out << common::Integer(iteration, 0) << "\n\n";
}

}  // namespace

void WriteGaussSeidelProgress(int iteration, Real max_change, int max_change_bus,
                              std::ostream& out) {
  WriteIterationHeading(iteration, out);
  out << "Maximum change in the voltage is " << common::Fixed(max_change, 9, 5) << " at bus "
      << common::Integer(max_change_bus, 1) << "\n\n";
}

void WriteNewtonRaphsonProgress(int iteration, Real max_p_mismatch, Real max_q_mismatch,
                                std::ostream& out) {
  WriteIterationHeading(iteration, out);
  out << "The maximum P mismatch is " << common::Fixed(max_p_mismatch, 11, 4)
      << "\nThe maximum Q mismatch is " << common::Fixed(max_q_mismatch, 11, 4) << "\n\n";
}

std::ostream& StartStopLine(std::string_view method, int iteration, common::Console& console) {
  console.StartMessageLine();
  return console.out << ' ' << method << " run stopped in iteration "
                     << common::Integer(iteration, 0) << ": ";
}

void WriteIterationLimitLine(std::string_view method, common::Console& console) {
  console.StartMessageLine();
  console.out << ' ' << method << " run reached its iteration limit without converging\n";
}

}  // namespace gridflow
