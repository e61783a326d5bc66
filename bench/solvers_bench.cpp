// Timings of the solution methods on the timing sessions' data (this
// folder's net25.dat, units8.dat, lp20x30.dat) and of number writing.
// Each solver run starts from the same state: the state as read is kept and
// copied into the working state, and the copy is timed on its own.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <streambuf>

#include "common/console.h"
#include "common/keyboard.h"
#include "common/number_format.h"
#include "gridflow/gauss_seidel.h"
#include "gridflow/gridflow_state.h"
#include "gridflow/jacobian_blocks.h"
#include "gridflow/network_data.h"
#include "gridflow/newton_raphson.h"
#include "gridflow/progress_blocks.h"
#include "linopt/dual_simplex.h"
#include "linopt/linopt_state.h"
#include "linopt/problem_reader.h"
#include "linopt/simplex_run.h"
#include "opsched/commitment_study.h"
#include "opsched/opsched_state.h"
#include "opsched/study_report.h"
#include "opsched/unit_data_reader.h"

namespace {

// A stream that takes every character and keeps none.
struct Discard : std::streambuf {
  // Single characters land here because no put area is set. `not_eof` hands back the character, or
  // a value other than eof when c is eof, so the stream never sees a failure.
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  // Reporting all n characters as taken keeps the stream good. A smaller count would set badbit,
  // and later writes would be skipped instead of timed.
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Member order matters: `out` takes the address of `buffer`, and the Console constructor calls
// `rdbuf()` on `out`, so each must exist before the next. The false means no terminal, so the
// console writes no cursor sequences.
struct NullOutput {
  Discard buffer;
  std::ostream out{&buffer};
  common::Console console{out, false};
};

// Data file names hold at most 25 characters: the files are copied to the
// current folder.
void CopyBenchFile(const char* name) {
  // Overwriting lets the benchmarks run again in the same folder; without it `copy_file` throws
  // when the file is already there.
  std::filesystem::copy_file(std::filesystem::path(BENCH_DIR) / name, name,
                             std::filesystem::copy_options::overwrite_existing);
}

const gridflow::GridflowState& State25() {
  static const std::unique_ptr<gridflow::GridflowState> st = [] {
    CopyBenchFile("net25.dat");
    auto read = std::make_unique<gridflow::GridflowState>();
    NullOutput null;
    std::istringstream answers("net25.dat\nn\n");
    common::Keyboard keyboard(answers);
    gridflow::ReadNetworkData(*read, null.console, keyboard);
    return read;
  }();
  return *st;
}

// Copies the solver's starting bus state from the state as read; the
// network itself is only read by the methods. It is timed apart.
void CopyLoadFlowRun(benchmark::State& state) {
  auto run = std::make_unique<gridflow::LoadFlowRun>();
  for (auto _ : state) {
    *run = State25().run;
    benchmark::DoNotOptimize(run->bus_v[1]);
  }
}
BENCHMARK(CopyLoadFlowRun);

void GaussSeidel25Bus(benchmark::State& state) {
  auto run = std::make_unique<gridflow::LoadFlowRun>();
  NullOutput null;
  gridflow::ConsoleProgress progress(null.console);
  for (auto _ : state) {
    *run = State25().run;
    benchmark::DoNotOptimize(gridflow::GaussSeidelSolve(State25().net, *run, progress));
    benchmark::DoNotOptimize(run->bus_v[2]);
  }
  state.counters["iterations"] = run->iteration;
}
BENCHMARK(GaussSeidel25Bus)->Unit(benchmark::kMicrosecond);

void NewtonRaphson25Bus(benchmark::State& state) {
  auto run = std::make_unique<gridflow::LoadFlowRun>();
  auto work = std::make_unique<gridflow::NewtonRaphsonWork>();
  NullOutput null;
  gridflow::ConsoleProgress progress(null.console);
  for (auto _ : state) {
    *run = State25().run;
    benchmark::DoNotOptimize(gridflow::NewtonRaphsonSolve(State25().net, *run, *work, progress));
    benchmark::DoNotOptimize(run->bus_v[2]);
  }
  state.counters["iterations"] = run->iteration;
}
BENCHMARK(NewtonRaphson25Bus)->Unit(benchmark::kMicrosecond);

// The blocks of the first iteration from the flat start, restored before
// every elimination; the restore alone is timed as well.
void BlockElimination25Bus(benchmark::State& state) {
  auto run = std::make_unique<gridflow::LoadFlowRun>(State25().run);
  auto work = std::make_unique<gridflow::NewtonRaphsonWork>();
  gridflow::LargestMismatch largest;
  gridflow::BuildNewtonRaphsonEquations(State25().net, *run, *work, largest);
  auto copy = std::make_unique<gridflow::NewtonRaphsonWork>(*work);
  const bool restore_only = state.range(0) == 0;
  for (auto _ : state) {
    *work = *copy;
    if (!restore_only) {
      benchmark::DoNotOptimize(gridflow::SolveJacobianBlocks(State25().net, *run, *work));
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BlockElimination25Bus)->ArgName("eliminate")->Arg(0)->Arg(1);

void EquationBuild25Bus(benchmark::State& state) {
  auto run = std::make_unique<gridflow::LoadFlowRun>(State25().run);
  auto work = std::make_unique<gridflow::NewtonRaphsonWork>();
  for (auto _ : state) {
    gridflow::LargestMismatch largest;
    gridflow::BuildNewtonRaphsonEquations(State25().net, *run, *work, largest);
    benchmark::DoNotOptimize(largest);
  }
}
BENCHMARK(EquationBuild25Bus);

void CommitmentStudy8Units(benchmark::State& state) {
  CopyBenchFile("units8.dat");
  auto st = std::make_unique<opsched::OpschedState>();
  NullOutput null;
  st->data_file.input_file_name = "units8.dat";
  opsched::ReadUnitData(st->data_file, st->data, null.console);
  st->options.order_option = 2;  // complete enumeration
  st->options.search_n = 300;
  st->options.search_x = 300;
  // The study reads the data and the options and starts its run afresh.
  opsched::ReportProgress progress(st->data, st->run, null.out);
  for (auto _ : state) {
    opsched::StudyOutcome outcome =
        opsched::CommitmentStudy(st->data, st->options, st->run, st->work, progress);
    opsched::PrintStudyEnd(outcome, st->data, st->run, null.out);
    benchmark::DoNotOptimize(st->run.period[8].fcost[1]);
  }
}
BENCHMARK(CommitmentStudy8Units)->Unit(benchmark::kMicrosecond);

void DualSimplex20x30(benchmark::State& state) {
  CopyBenchFile("lp20x30.dat");
  auto st = std::make_unique<linopt::LinoptState>();
  NullOutput null;
  st->data_file.input_file_name = "lp20x30.dat";
  const linopt::SimplexSettings settings{state.range(0) != 0};
  linopt::ReadProblemFile(st->data_file, st->problem, null.console);
  for (auto _ : state) {
    linopt::SetupStartingBasis(st->problem, st->run);
    benchmark::DoNotOptimize(linopt::RunSimplex(st->run, settings, null.out));
    benchmark::DoNotOptimize(st->run.x_val[1]);
  }
  state.counters["iterations"] = st->run.iteration;
}
BENCHMARK(DualSimplex20x30)->ArgName("diagnostics")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Values spread over the magnitudes the reports show.
constexpr double kValues[] = {0.0,      -0.001,  1.25,      172.5,  2.675,   31352.4,
                              270328.4, 1.06e-5, -4.123e-7, 1.0e9,  123.456, -0.5,
                              9.99995,  1.7e38,  5e-324,    45.0e3, 0.1,     -987.654321};

void FixedNumbers(benchmark::State& state) {
  const int decimals = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (double v : kValues) benchmark::DoNotOptimize(common::FormatFixed(v, 11, decimals));
  }
  // Counts numbers, not passes: kValues holds 18, so 1000 passes count as 18000 items and the rate
  // reads as numbers per second.
  state.SetItemsProcessed(state.iterations() * static_cast<long>(std::size(kValues)));
}
BENCHMARK(FixedNumbers)->ArgName("decimals")->Arg(0)->Arg(2)->Arg(5);

void ScientificNumbers(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (double v : kValues) benchmark::DoNotOptimize(common::FormatScientific(v, width));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(std::size(kValues)));
}
BENCHMARK(ScientificNumbers)->ArgName("width")->Arg(11)->Arg(17);

// The same numbers written straight into a stream, as the reports do.
void FixedNumbersIntoStream(benchmark::State& state) {
  const int decimals = static_cast<int>(state.range(0));
  NullOutput null;
  for (auto _ : state) {
    for (double v : kValues) null.out << common::Fixed(v, 11, decimals);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(std::size(kValues)));
}
// The arguments match those of FixedNumbers, so the rows can be compared pair by pair.
BENCHMARK(FixedNumbersIntoStream)->ArgName("decimals")->Arg(0)->Arg(2)->Arg(5);

void ScientificNumbersIntoStream(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  NullOutput null;
  for (auto _ : state) {
    for (double v : kValues) null.out << common::Scientific(v, width);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(std::size(kValues)));
}
BENCHMARK(ScientificNumbersIntoStream)->ArgName("width")->Arg(11)->Arg(17);

void IntegerNumbers(benchmark::State& state) {
  for (auto _ : state) {
    for (long v : {0L, 7L, -12L, 255L, 32767L}) {
      benchmark::DoNotOptimize(common::FormatInteger(v, 4));
    }
  }
  // The 5 is the length of the list in the loop above, which has no name to take a size from;
  // change both together.
  state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(IntegerNumbers);

}  // namespace

// Supplies main, which runs the benchmarks that the BENCHMARK lines registered during static
// initialization.
BENCHMARK_MAIN();
