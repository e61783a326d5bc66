/*
 * Takes this shard's share of the outages and solves it on a group of threads that draw work from
 * a shared counter. Each result goes to the slot of its outage, so the order in which threads
 * finish does not matter.
 */
#include "powerflow/outage_screening.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace powerflow {

std::vector<int> OutageBranches(const Network& net) {
  std::vector<int> outages;
  for (int k = 0; k < net.branches.Count(); ++k) {
    if (net.branches.in_service[static_cast<std::size_t>(k)]) outages.push_back(k);
  }
  return outages;
}

std::vector<OutageResult> ScreenOutages(const Network& net, const PowerFlowResult& base,
                                        const SolveOptions& options,
                                        const std::vector<int>& outages, Shard shard, int threads,
                                        const ScreeningProgress& progress) {
  std::vector<int> mine;
  for (std::size_t i = 0; i < outages.size(); ++i) {
    // With 7 outages, shard 1 of 3 takes places 1 and 4.
    if (static_cast<int>(i % static_cast<std::size_t>(shard.count)) == shard.index) {
      mine.push_back(outages[i]);
    }
  }
  // Sized before the threads start, so each writes its own elements without a lock and nothing is
  // reallocated.
  std::vector<OutageResult> results(mine.size());
  const int total = static_cast<int>(mine.size());
  std::atomic<int> next{0};
  std::atomic<int> done{0};
  std::mutex report;
  std::exception_ptr failure;
  auto work = [&] {
    try {
      OutageSolver solver(net, base, options);
      for (int i = next++; i < total; i = next++) {
        results[static_cast<std::size_t>(i)] = solver.Solve(mine[static_cast<std::size_t>(i)]);
        // Counted outside the lock, so progress may hear of 6 before 5.
        const int finished = ++done;
        if (progress) {
          std::lock_guard<std::mutex> lock(report);
          progress(finished, total);
        }
      }
    } catch (...) {
      // A failed allocation on a thread ends the screening; the caller hears of it.
      std::lock_guard<std::mutex> lock(report);
      if (!failure) failure = std::current_exception();
      // Leaves the other threads nothing to claim; outages already under way are finished.
      next = total;
    }
  };
  // The calling thread is one of the workers, so the pool gets one fewer.
  const int workers = std::max(1, std::min(threads, total));
  std::vector<std::thread> pool;
  for (int t = 1; t < workers; ++t) {
    try {
      pool.emplace_back(work);
    } catch (const std::system_error&) {
      // No room for another thread: those started share the outages, and
      // the results do not depend on how many there are.
      break;
    }
  }
  work();
  // Joining comes before the rethrow, because destroying a joinable thread would terminate the
  // process.
  for (std::thread& thread : pool) thread.join();
  if (failure) std::rethrow_exception(failure);
  return results;
}

}  // namespace powerflow
