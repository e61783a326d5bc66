// Counts the heap allocations of whole solution runs: Gauss-Seidel and
// Newton-Raphson on the 25-bus network, the 8-unit complete-enumeration
// study and the dual simplex on 20 rows and 30 columns, each with the
// reports it writes while it runs. Every global operator new of this
// executable is replaced by one that counts its calls, so the executable
// holds these tests alone.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>

#include "common/console.h"
#include "common/keyboard.h"
#include "gridflow/gauss_seidel.h"
#include "gridflow/gridflow_state.h"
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

std::atomic<long> allocation_count{0};

void* CountedAllocation(std::size_t size) {
  allocation_count.fetch_add(1, std::memory_order_relaxed);
  if (size == 0) size = 1;
  if (void* p = std::malloc(size)) return p;
  throw std::bad_alloc();
}

void* CountedAlignedAllocation(std::size_t size, std::align_val_t alignment) {
  allocation_count.fetch_add(1, std::memory_order_relaxed);
  auto align = static_cast<std::size_t>(alignment);
  std::size_t rounded = (size + align - 1) / align * align;
  if (void* p = std::aligned_alloc(align, rounded == 0 ? align : rounded)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return CountedAllocation(size); }
void* operator new[](std::size_t size) { return CountedAllocation(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return CountedAllocation(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return CountedAllocation(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return CountedAlignedAllocation(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return CountedAlignedAllocation(size, alignment);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

// Allocations made by `run` between its start and its end.
template <typename Run>
long AllocationsOf(Run&& run) {
  long before = allocation_count.load();
  run();
  return allocation_count.load() - before;
}

// A stream over a fixed block of memory, so that writing to it allocates
// nothing; the block is large enough for every run here.
class FixedOutput {
 public:
  FixedOutput() : stream_(&buffer_) {}
  std::ostream& out() { return stream_; }
  std::string_view text() const { return buffer_.text(); }

 private:
  struct Buffer : std::streambuf {
    std::array<char, 1 << 20> block{};
    Buffer() { setp(block.data(), block.data() + block.size()); }
    std::string_view text() const { return {pbase(), static_cast<std::size_t>(pptr() - pbase())}; }
  };
  Buffer buffer_;
  std::ostream stream_;
};

// The data files of the timing sessions, copied to the test's folder: a
// data file name holds at most 25 characters.
void CopyBenchFile(const char* name) {
  std::filesystem::copy_file(std::filesystem::path(BENCH_DIR) / name, name,
                             std::filesystem::copy_options::overwrite_existing);
}

// Keeps the compiler from removing an allocation whose result is unused.
void* volatile kept_pointer = nullptr;

TEST(AllocationCount, CountsAnAllocationMadeOnPurpose) {
  EXPECT_EQ(AllocationsOf([] {}), 0);
  EXPECT_EQ(AllocationsOf([] {
              kept_pointer = new int(7);
              delete static_cast<int*>(kept_pointer);
            }),
            1);
  std::ostringstream grows;
  EXPECT_GE(AllocationsOf([&] { grows << std::string(1000, 'x'); }), 1);
}

struct GridflowRun {
  std::unique_ptr<gridflow::GridflowState> st = std::make_unique<gridflow::GridflowState>();
  std::unique_ptr<FixedOutput> screen = std::make_unique<FixedOutput>();
  std::unique_ptr<common::Console> console =
      std::make_unique<common::Console>(screen->out(), false);

  GridflowRun() {
    CopyBenchFile("net25.dat");
    std::istringstream answers("net25.dat\nn\n");
    common::Keyboard keyboard(answers);
    gridflow::ReadNetworkData(*st, *console, keyboard);
  }
};

TEST(AllocationCount, GaussSeidelThenNewtonRaphsonOnTwentyFiveBuses) {
  GridflowRun run;
  ASSERT_FALSE(run.st->data_file.io.io_failed);
  std::size_t read = run.screen->text().size();
  // As the main menu runs them: progress on the console, then the end line.
  gridflow::ConsoleProgress progress(*run.console);
  EXPECT_EQ(AllocationsOf([&] {
              gridflow::GaussSeidelOutcome outcome =
                  gridflow::GaussSeidelSolve(run.st->net, run.st->run, progress);
              gridflow::WriteGaussSeidelEnd(outcome, run.st->run.iteration, *run.console);
            }),
            0);
  std::string_view gauss_seidel = run.screen->text().substr(read);
  EXPECT_NE(gauss_seidel.find("ITERATION 76"), std::string_view::npos);
  EXPECT_NE(gauss_seidel.find("iteration limit"), std::string_view::npos);

  // Newton-Raphson from the flat start, so that it takes several iterations.
  GridflowRun flat;
  read = flat.screen->text().size();
  gridflow::ConsoleProgress flat_progress(*flat.console);
  EXPECT_EQ(AllocationsOf([&] {
              gridflow::NewtonRaphsonOutcome outcome = gridflow::NewtonRaphsonSolve(
                  flat.st->net, flat.st->run, flat.st->nr_work, flat_progress);
              gridflow::WriteNewtonRaphsonEnd(outcome, flat.st->run.iteration, *flat.console);
            }),
            0);
  std::string_view newton = flat.screen->text().substr(read);
  EXPECT_NE(newton.find("ITERATION 3"), std::string_view::npos);
  EXPECT_EQ(newton.find("iteration limit"), std::string_view::npos);
  EXPECT_EQ(newton.find("stopped"), std::string_view::npos);
}

TEST(AllocationCount, EightUnitCompleteEnumerationStudy) {
  CopyBenchFile("units8.dat");
  auto st = std::make_unique<opsched::OpschedState>();
  auto screen = std::make_unique<FixedOutput>();
  common::Console console(screen->out(), false);
  st->data_file.input_file_name = "units8.dat";
  opsched::ReadUnitData(st->data_file, st->data, console);
  ASSERT_FALSE(st->data_file.io.io_failed);
  ASSERT_EQ(st->data.unit_count, 8);
  st->options.order_option = 2;
  st->options.search_n = 300;
  st->options.search_x = 300;
  auto report = std::make_unique<FixedOutput>();
  // As the run dialog makes it: its tables and its end on the report.
  opsched::ReportProgress progress(st->data, st->run, report->out());
  EXPECT_EQ(AllocationsOf([&] {
              opsched::StudyOutcome outcome =
                  opsched::CommitmentStudy(st->data, st->options, st->run, st->work, progress);
              opsched::PrintStudyEnd(outcome, st->data, st->run, report->out());
            }),
            0);
  EXPECT_NE(report->text().find("PERIOD 8"), std::string_view::npos);
  EXPECT_NE(report->text().find("TOTAL COST = "), std::string_view::npos);
}

TEST(AllocationCount, DualSimplexOnTwentyRowsWithDiagnostics) {
  CopyBenchFile("lp20x30.dat");
  auto st = std::make_unique<linopt::LinoptState>();
  auto screen = std::make_unique<FixedOutput>();
  common::Console console(screen->out(), false);
  st->data_file.input_file_name = "lp20x30.dat";
  linopt::ReadProblemFile(st->data_file, st->problem, console);
  ASSERT_FALSE(st->data_file.io.io_failed);
  ASSERT_EQ(st->problem.constraint_count, 20);
  linopt::SetupStartingBasis(st->problem, st->run);
  auto report = std::make_unique<FixedOutput>();
  const linopt::SimplexSettings diagnostics{true};
  linopt::LpOutcome outcome = linopt::LpOutcome::kInfeasible;
  EXPECT_EQ(
      AllocationsOf([&] { outcome = linopt::RunSimplex(st->run, diagnostics, report->out()); }), 0);
  EXPECT_EQ(outcome, linopt::LpOutcome::kOptimal);
  EXPECT_NE(report->text().find(" pivot row = "), std::string_view::npos);
  EXPECT_NE(report->text().find(" violation = "), std::string_view::npos);
}

}  // namespace
