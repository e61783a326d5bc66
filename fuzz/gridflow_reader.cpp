// gridflow's data-file reader alone: the input is the network data file.
// An accepted file fits the tables, holds finite values and builds an
// admittance matrix of finite elements; a refused one has one error report.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/gridflow_network_file.h"
#include "fuzz/harness.h"
#include "fuzz/readers.h"
#include "gridflow/gridflow_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace gridflow;
  fuzz::ReaderInput input(data, size);
  const std::string& file = input.file;
  common::Console& console = input.console;
  std::unique_ptr<GridflowState> st = fuzz::ReadNetworkFile(fuzz::DATA_FILE_NAME, console);
  // Reading past the last line: the next record's line is the one named.
  fuzz::CheckReadReport(st->data_file.io, input.sink.text(), fuzz::LineCount(file) + 1);
  if (st->data_file.io.io_failed) return 0;

  const Network& n = st->net;
  if (n.bus_count < 1 || n.bus_count > MAX_BUSES || n.gen_count < 0 ||
      n.gen_count > MAX_GENERATORS || n.branch_count < 0 || n.branch_count > MAX_BRANCH_RECORDS ||
      n.be_count > MAX_BRANCH_ENDS || n.transformer_count > MAX_TRANSFORMERS || n.swing_bus < 1 ||
      n.swing_bus > n.bus_count) {
    fuzz::Fail("an accepted file does not fit the tables", input.sink.text());
  }
  for (int i = 1; i <= n.bus_count; ++i) {
    for (common::Real v : {n.p_load[i], n.q_load[i], n.v_min[i], n.v_max[i]}) {
      fuzz::RequireReadValue(v, "a bus value");
    }
    for (int k = 1; k <= n.bus_count; ++k) {
      if (!std::isfinite(n.ybus[i][k].re) || !std::isfinite(n.ybus[i][k].im)) {
        fuzz::Fail("ybus element " + std::to_string(i) + "," + std::to_string(k) +
                   " is not finite");
      }
    }
  }
  for (int g = 1; g <= n.gen_count; ++g) {
    if (n.gen_bus[g] < 1 || n.gen_bus[g] > n.bus_count) fuzz::Fail("a generator bus is outside");
    for (common::Real v : {n.gen_p[g], n.gen_v_sched[g], n.gen_q_max[g], n.gen_q_min[g]}) {
      fuzz::RequireReadValue(v, "a generator value");
    }
  }
  for (int e = 1; e <= n.be_count; ++e) {
    if (n.be_from[e] < 1 || n.be_from[e] > n.bus_count || n.be_to[e] < 1 ||
        n.be_to[e] > n.bus_count) {
      fuzz::Fail("a branch end is outside the buses");
    }
    if (e > 1 && n.be_from[e] < n.be_from[e - 1]) fuzz::Fail("branch ends out of order");
    for (common::Real v : {n.be_r[e], n.be_x[e], n.be_charging[e], n.be_mva_limit[e]}) {
      fuzz::RequireReadValue(v, "a branch value");
    }
  }
  return 0;
}
