/*
 * Copies a dialog network and its branch records into the case model, row by row and in the same
 * order. A first pass over the generators notes by bus which buses have one and at what voltage;
 * the bus loop then picks types from it and the generator loop takes its voltages from it.
 */
#include "gridflow/solve_network_file.h"

namespace gridflow {

cases::PowerCase NetworkFileCase(const Network& net, const BranchRecords& records) {
  cases::PowerCase c;
  c.format = "gridflow network data file";
  c.title = net.title1;
  c.base_mva = BASE_MVA;
  Table<bool, MAX_BUSES> has_generator{};
  Table<Real, MAX_BUSES> v_sched{};
  // The last generator at a bus overwrites earlier ones: 1.02 then 1.01 at one bus leaves 1.01 for
  // both rows.
  for (int g = 1; g <= net.gen_count; ++g) {
    has_generator[static_cast<std::size_t>(net.gen_bus[static_cast<std::size_t>(g)])] = true;
    v_sched[static_cast<std::size_t>(net.gen_bus[static_cast<std::size_t>(g)])] =
        net.gen_v_sched[static_cast<std::size_t>(g)];
  }
  for (int k = 1; k <= net.bus_count; ++k) {
    const auto i = static_cast<std::size_t>(k);
    cases::CaseBus bus;
    bus.number = k;
    bus.name = net.bus_name[i];
    // The swing test comes first, since the swing bus may have a generator too.
    bus.type = k == net.swing_bus ? cases::CaseBusType::kSwing
               : has_generator[i] ? cases::CaseBusType::kGenerator
                                  : cases::CaseBusType::kLoad;
    bus.p_load = net.p_load[i] * BASE_MVA;
    bus.q_load = net.q_load[i] * BASE_MVA;
    bus.has_v_limits = true;
    bus.v_min = net.v_min[i];
    bus.v_max = net.v_max[i];
    c.buses.push_back(bus);
  }
  for (int g = 1; g <= net.gen_count; ++g) {
    const auto i = static_cast<std::size_t>(g);
    cases::CaseGenerator gen;
    gen.bus = net.gen_bus[i];
    gen.p = net.gen_p[i] * BASE_MVA;
    gen.q_max = net.gen_q_max[i] * BASE_MVA;
    gen.q_min = net.gen_q_min[i] * BASE_MVA;
    gen.v_set = v_sched[static_cast<std::size_t>(net.gen_bus[i])];
    c.generators.push_back(gen);
  }
  for (int k = 1; k <= net.branch_count; ++k) {
    const BranchRecord& record = records[static_cast<std::size_t>(k)];
    cases::CaseBranch branch;
    branch.from_bus = record.from_bus;
    branch.to_bus = record.to_bus;
    branch.r = record.r;
    branch.x = record.x;
    // 0.03 at each end becomes b = 0.06.
    branch.b = 2 * record.charging;
    branch.rate_a = record.mva_limit;
    c.branches.push_back(branch);
  }
  return c;
}

}  // namespace gridflow
