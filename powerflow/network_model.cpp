/*
 * Converts a parsed case into the per-unit network and assembles its admittance matrix.
 * BuildNetwork adds buses first, because generators and branches look up their bus numbers in the
 * index made there and read the bus kinds to decide whether they are in service. Each step appends
 * to parallel arrays, so one position describes the same element in all arrays of its kind. The
 * first refusal ends the build.
 */
#include "powerflow/network_model.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <unordered_map>

namespace powerflow {

namespace {

constexpr Real DEGREES_TO_RADIANS = std::numbers::pi / 180.0;

// Returns false so that a check can record its finding and leave in one statement.
bool Fail(ModelError& error, int line, std::string message) {
  error.line = line;
  error.message = std::move(message);
  return false;
}

BusKind KindOf(cases::CaseBusType type) {
  switch (type) {
    case cases::CaseBusType::kGenerator:
      return BusKind::kPv;
    case cases::CaseBusType::kSwing:
      return BusKind::kReference;
    case cases::CaseBusType::kIsolated:
      return BusKind::kIsolated;
    case cases::CaseBusType::kLoad:
      break;
  }
  // Reached by a load bus, and by a value outside the enumeration.
  return BusKind::kPq;
}

using BusIndex = std::unordered_map<long, int>;

// The buses of the case into `net`, each bus number's index into `index_of`.
bool AddBuses(const cases::PowerCase& power_case, Network& net, BusIndex& index_of,
              ModelError& error) {
  const Real base = net.base_mva;
  const std::size_t n = power_case.buses.size();
  index_of.reserve(n * 2);
  net.bus_number.reserve(n);
  net.loads.power.reserve(n);
  net.shunts.admittance.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const cases::CaseBus& bus = power_case.buses[i];
    // emplace leaves an existing entry alone and reports false, which is how a repeated number
    // shows. Buses numbered 10, 20 and 30 get the indexes 0, 1 and 2.
    if (!index_of.emplace(bus.number, static_cast<int>(i)).second) {
      return Fail(error, bus.line, "bus " + std::to_string(bus.number) + " is given twice");
    }
    // Tested for isolated buses too, and before the arrays of net grow for this bus.
    if (!std::isfinite(bus.p_load) || !std::isfinite(bus.q_load) || !std::isfinite(bus.g_shunt) ||
        !std::isfinite(bus.b_shunt) || !std::isfinite(bus.vm) || !std::isfinite(bus.va)) {
      return Fail(error, bus.line,
                  "bus " + std::to_string(bus.number) + " has a value that is not finite");
    }
    net.bus_number.push_back(bus.number);
    net.kind.push_back(KindOf(bus.type));
    net.vm_start.push_back(bus.vm);
    net.va_start.push_back(bus.va * DEGREES_TO_RADIANS);
    // Stands until AddGenerators finds a generator in service at the bus.
    net.v_set.push_back(1.0);
    net.has_v_limits.push_back(bus.has_v_limits);
    net.v_min.push_back(bus.v_min);
    net.v_max.push_back(bus.v_max);
    // On a base of 100 MVA, a load of 50 MW and 10 Mvar becomes 0.5 + j0.1 pu.
    net.loads.power.emplace_back(bus.p_load / base, bus.q_load / base);
    net.shunts.admittance.emplace_back(bus.g_shunt / base, bus.b_shunt / base);
  }
  return true;
}

// The generators of the case into `net`; a PV or reference bus none of
// whose generators is in service becomes PQ.
bool AddGenerators(const cases::PowerCase& power_case, Network& net, const BusIndex& index_of,
                   ModelError& error) {
  const Real base = net.base_mva;
  const std::size_t n = power_case.buses.size();
  GeneratorSet& gens = net.generators;
  std::vector<bool> has_generator(n, false);
  for (const cases::CaseGenerator& g : power_case.generators) {
    auto found = index_of.find(g.bus);
    if (found == index_of.end()) {
      return Fail(error, g.line,
                  "generator at bus " + std::to_string(g.bus) + ": there is no bus " +
                      std::to_string(g.bus));
    }
    const auto b = static_cast<std::size_t>(found->second);
    const bool on = g.in_service && net.kind[b] != BusKind::kIsolated;
    // Only a generator that is on must have finite values. One that is off is stored as given, so
    // its numbers mean nothing unless in_service is checked first.
    if (on && (!std::isfinite(g.p) || !std::isfinite(g.q) || !std::isfinite(g.v_set))) {
      return Fail(error, g.line,
                  "generator at bus " + std::to_string(g.bus) + " has a value that is not finite");
    }
    gens.bus.push_back(found->second);
    gens.in_service.push_back(on);
    gens.power.emplace_back(g.p / base, g.q / base);
    // Missing limits become infinities, so a comparison with a finite Q never finds the generator
    // beyond them.
    const Real infinite = std::numeric_limits<Real>::infinity();
    gens.q_max.push_back(g.has_q_limits ? g.q_max / base : infinite);
    gens.q_min.push_back(g.has_q_limits ? g.q_min / base : -infinite);
    gens.v_set.push_back(g.v_set);
    // Only the first generator in service sets the bus voltage. With set-points 1.02 (off), 1.05
    // (on) and 1.03 (on) at one bus, v_set becomes 1.05, while gens.v_set keeps all three.
    if (on && !has_generator[b]) {
      has_generator[b] = true;
      net.v_set[b] = g.v_set;
    }
  }
  // Has to wait until all generators are read, since a later record may still supply a bus.
  for (std::size_t b = 0; b < n; ++b) {
    if (net.kind[b] == BusKind::kPv && !has_generator[b]) net.kind[b] = BusKind::kPq;
    if (net.kind[b] == BusKind::kReference && !has_generator[b]) net.kind[b] = BusKind::kPq;
  }
  return true;
}

// The branches of the case into `net`; a branch touching an isolated bus
// is out of service.
bool AddBranches(const cases::PowerCase& power_case, Network& net, const BusIndex& index_of,
                 ModelError& error) {
  BranchSet& br = net.branches;
  const std::size_t branches = power_case.branches.size();
  br.from.reserve(branches);
  br.to.reserve(branches);
  br.in_service.reserve(branches);
  br.r.reserve(branches);
  br.x.reserve(branches);
  br.b.reserve(branches);
  br.ratio.reserve(branches);
  br.shift.reserve(branches);
  br.rate_a.reserve(branches);
  for (const cases::CaseBranch& c : power_case.branches) {
    auto from = index_of.find(c.from_bus);
    auto to = index_of.find(c.to_bus);
    // Named only for a finding: a name for each of thousands of branches
    // costs more than the rest of the loop.
    const auto name = [&c] {
      return "branch " + std::to_string(c.from_bus) + "-" + std::to_string(c.to_bus);
    };
    if (from == index_of.end() || to == index_of.end()) {
      // When both ends are missing, the from bus is the one named.
      const long missing = from == index_of.end() ? c.from_bus : c.to_bus;
      return Fail(error, c.line, name() + ": there is no bus " + std::to_string(missing));
    }
    const bool on = c.in_service &&
                    net.kind[static_cast<std::size_t>(from->second)] != BusKind::kIsolated &&
                    net.kind[static_cast<std::size_t>(to->second)] != BusKind::kIsolated;
    // A ratio of 0 is read as the nominal tap of 1, so the test for a positive ratio below refuses
    // only negative ones.
    const Real ratio = c.ratio == 0 ? 1.0 : c.ratio;
    // A branch out of service is not checked, but it still gets a row, so branch k of the network
    // remains branch k of the case.
    if (on) {
      if (!std::isfinite(c.r) || !std::isfinite(c.x) || !std::isfinite(c.b) ||
          !std::isfinite(ratio) || !std::isfinite(c.shift)) {
        return Fail(error, c.line, name() + " has a value that is not finite");
      }
      // The series admittance 1/(r + jx) would divide by zero. Values so tiny that their squares
      // underflow, such as 1e-170, are refused as well.
      if (c.r * c.r + c.x * c.x == 0) {
        return Fail(error, c.line, name() + " is in service with r and x both 0");
      }
      if (ratio <= 0) return Fail(error, c.line, name() + " has a tap ratio that is not positive");
    }
    br.from.push_back(from->second);
    br.to.push_back(to->second);
    br.in_service.push_back(on);
    br.r.push_back(c.r);
    br.x.push_back(c.x);
    br.b.push_back(c.b);
    br.ratio.push_back(ratio);
    // A shift of 30 degrees becomes about 0.5236 radians.
    br.shift.push_back(c.shift * DEGREES_TO_RADIANS);
    br.rate_a.push_back(c.rate_a);
  }
  return true;
}

}  // namespace

bool BuildNetwork(const cases::PowerCase& power_case, Network& net, ModelError& error) {
  // Clears whatever net held before, so nothing from an earlier case survives. After a refusal,
  // net holds only what was added up to that point and is not a usable network.
  net = Network{};
  net.name = power_case.title;
  const Real base = power_case.base_mva;
  // Written as a negation so that NaN, for which base > 0 is false, is refused too. Every later
  // division by the base relies on this.
  if (!(base > 0) || !std::isfinite(base)) {
    return Fail(error, power_case.base_line, "the base MVA must be a positive number");
  }
  net.base_mva = base;
  BusIndex index_of;
  return AddBuses(power_case, net, index_of, error) &&
         AddGenerators(power_case, net, index_of, error) &&
         AddBranches(power_case, net, index_of, error);
}

ComplexCsc BuildAdmittanceMatrix(const Network& net, const BranchModel& model, bool with_shunts) {
  std::vector<Triplet<Complex>> entries;
  // Room for four entries a branch and one a bus: 9 branches and 9 buses give 45. This sets
  // capacity only, so another count would still be correct.
  entries.reserve(static_cast<std::size_t>(net.branches.Count()) * 4 +
                  static_cast<std::size_t>(net.BusCount()));
  AddBranchAdmittances(net.branches, model, entries);
  if (with_shunts) AddShuntAdmittances(net.shunts, entries);
  return AssembleCsc(net.BusCount(), entries);
}

}  // namespace powerflow
