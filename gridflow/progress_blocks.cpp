/*
 * Turns what the two iterative methods report into console text. During a run, ConsoleProgress
 * hands each report to a function that builds a block under a common heading; after the run, the
 * end functions look at the outcome and write one line for a stop or for the iteration limit. The
 * two methods share the heading and the start of the stop line, but put the bus number in
 * different places, so their reason texts are not interchangeable.
 */
#include "gridflow/progress_blocks.h"

#include <string_view>

#include "common/console.h"
#include "common/number_format.h"
#include "common/report_line.h"

namespace gridflow {

namespace {

constexpr std::string_view GS_METHOD = "Gauss-Seidel";
constexpr std::string_view NR_METHOD = "Newton-Raphson";

// Leaves the block open: the caller adds its own figures below the heading and then calls End.
void WriteIterationHeading(int iteration, common::ReportLine& block) {
  block << "**************************************************************\n"
           "\n"
           "                    ITERATION "
        << common::Integer(iteration, 0) << "\n\n";
}

// The start of the one line that ends a `method` run early, on a line of its
// own: " <method> run stopped in iteration <iteration>: "; the caller writes
// the reason and the line end.
std::ostream& StartStopLine(std::string_view method, int iteration, common::Console& console) {
  console.StartMessageLine();
  return console.out << ' ' << method << " run stopped in iteration "
                     << common::Integer(iteration, 0) << ": ";
}

void WriteIterationLimitLine(std::string_view method, common::Console& console) {
  console.StartMessageLine();
  console.out << ' ' << method << " run reached its iteration limit without converging\n";
}

// Each text follows "bus" and its number, so it starts with a blank and a verb. A stop at bus 3 in
// iteration 4 with kZeroVoltage reads " Gauss-Seidel run stopped in iteration 4: bus 3 has a
// voltage of zero".
const char* StopReason(GaussSeidelStop stop) {
  switch (stop) {
    case GaussSeidelStop::kNoConnection:
      return " has no connection to another bus";
    case GaussSeidelStop::kZeroVoltage:
      return " has a voltage of zero";
    case GaussSeidelStop::kVoltageBecomesZero:
      return " would get a voltage of zero";
    case GaussSeidelStop::kNotFinite:
      return " gets a voltage update that is no longer finite";
    case GaussSeidelStop::kInjectionNotFinite:
      return " gets a power injection that is no longer finite";
    // Named here instead of using a default label, so that a compiler that warns about unhandled
    // enumerators can point out a newly added one.
    case GaussSeidelStop::kNone:
      break;
  }
  return "";
}

// Here the text comes before the number and ends in "at bus". A stop at bus 3 in iteration 4 with
// kSingularBlock reads " Newton-Raphson run stopped in iteration 4: singular Jacobian block at bus
// 3".
const char* StopReason(NewtonRaphsonStop stop) {
  switch (stop) {
    case NewtonRaphsonStop::kMismatchNotFinite:
      return "the power mismatch is no longer finite at bus";
    case NewtonRaphsonStop::kSingularBlock:
      return "singular Jacobian block at bus";
    case NewtonRaphsonStop::kVoltageNotFinite:
      return "the voltage would no longer be finite at bus";
    case NewtonRaphsonStop::kNone:
      break;
  }
  return "";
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

void ConsoleProgress::GaussSeidelSweep(int iteration, Real max_change, int max_change_bus) {
  WriteGaussSeidelProgress(iteration, max_change, max_change_bus, console_.out);
}

void ConsoleProgress::NewtonRaphsonIteration(int iteration, Real max_p_mismatch,
                                             Real max_q_mismatch) {
  WriteNewtonRaphsonProgress(iteration, max_p_mismatch, max_q_mismatch, console_.out);
}

// This line comes without a heading, and a limit other than kMax is worded as the min limit.
void ConsoleProgress::GeneratorHeld(int generator, VarLimit limit) {
  console_.out << " Gen " << common::Integer(generator, 0)
               << (limit == VarLimit::kMax ? " at max var limit\n" : " at min var limit\n");
}

void WriteGaussSeidelEnd(const GaussSeidelOutcome& outcome, int iteration,
                         common::Console& console) {
  if (outcome.end == LoadFlowEnd::kStopped) {
    StartStopLine(GS_METHOD, iteration, console)
        << "bus " << common::Integer(outcome.stop_bus, 0) << StopReason(outcome.stop) << "\n";
  } else if (outcome.end == LoadFlowEnd::kIterationLimit) {
    WriteIterationLimitLine(GS_METHOD, console);
  }
}

void WriteNewtonRaphsonEnd(const NewtonRaphsonOutcome& outcome, int iteration,
                           common::Console& console) {
  if (outcome.end == LoadFlowEnd::kStopped) {
    // The blank before the bus number is written here because the reason text ends without one.
    StartStopLine(NR_METHOD, iteration, console)
        << StopReason(outcome.stop) << " " << common::Integer(outcome.stop_bus, 0) << "\n";
  } else if (outcome.end == LoadFlowEnd::kIterationLimit) {
    WriteIterationLimitLine(NR_METHOD, console);
  }
}

}  // namespace gridflow
