/*
 * Formats the console text of an iterative run: a block for each iteration, in one form per
 * method, and the closing line of a run that stops early or reaches its limit. The block writers
 * gather a shared heading and their own figures in one ReportLine, then end it. The closing lines
 * go straight to the console's stream.
 */
#include "gridflow/progress_blocks.h"

#include "common/console.h"
#include "common/number_format.h"
#include "common/report_line.h"

namespace gridflow {

namespace {

// Leaves `block` open: the caller adds its figures below the heading and must call End itself.
void WriteIterationHeading(int iteration, common::ReportLine& block) {
  block << "**************************************************************\n"
           "\n"
           "                    ITERATION "
        << common::Integer(iteration, 0) << "\n\n";
}

}  // namespace

// Each block is written to `out` in one piece.
void WriteGaussSeidelProgress(int iteration, Real max_change, int max_change_bus,
                              std::ostream& out) {
  common::ReportLine block(out);
  WriteIterationHeading(iteration, block);
  block << "Maximum change in the voltage is " << common::Fixed(max_change, 9, 5) << " at bus "
        << common::Integer(max_change_bus, 1) << "\n";
  block.End();
}

void WriteNewtonRaphsonProgress(int iteration, Real max_p_mismatch, Real max_q_mismatch,
                                std::ostream& out) {
  common::ReportLine block(out);
  WriteIterationHeading(iteration, block);
  block << "The maximum P mismatch is " << common::Fixed(max_p_mismatch, 11, 4)
        << "\nThe maximum Q mismatch is " << common::Fixed(max_q_mismatch, 11, 4) << "\n";
  block.End();
}

std::ostream& StartStopLine(std::string_view method, int iteration, common::Console& console) {
  // Has to come before the text, which opens with a blank, not a line end, and so cannot finish a
  // half-written line itself.
  console.StartMessageLine();
  return console.out << ' ' << method << " run stopped in iteration "
                     << common::Integer(iteration, 0) << ": ";
}

void WriteIterationLimitLine(std::string_view method, common::Console& console) {
  console.StartMessageLine();
  console.out << ' ' << method << " run reached its iteration limit without converging\n";
}

}  // namespace gridflow
