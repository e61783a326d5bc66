/*
 * Turns solved bus voltages into branch results: the power entering each end, the loading against
 * the rating, and the losses. Powers and losses are per unit; only the loading is scaled, by
 * base_mva, to compare with a rating in MVA. In DC mode the angles alone are read, otherwise the
 * complex voltages alone.
 */
#include "powerflow/branch_flows.h"

#include <cmath>
#include <cstddef>

#include "powerflow/dc_power_flow.h"

namespace powerflow {

namespace {

constexpr Real PERCENT = 100;

}  // namespace

void ComputeBranchPowers(const Network& net, const std::vector<Complex>& v,
                         const std::vector<Real>& va, bool dc, std::vector<Complex>& from_power,
                         std::vector<Complex>& to_power) {
  const BranchSet& br = net.branches;
  const auto count = static_cast<std::size_t>(br.Count());
  from_power.assign(count, Complex{});
  to_power.assign(count, Complex{});
  const BranchModel full;
  for (std::size_t k = 0; k < count; ++k) {
    if (!br.in_service[k]) continue;
    if (dc) {
      const Real p = DcBranchFlow(br, static_cast<int>(k), va);
      from_power[k] = p;
      to_power[k] = -p;
      continue;
    }
    const BranchAdmittance y = AdmittanceOf(br, static_cast<int>(k), full);
    const Complex vf = v[static_cast<std::size_t>(br.from[k])];
    const Complex vt = v[static_cast<std::size_t>(br.to[k])];
    // Both currents run into the branch, so the two powers add up to what the branch itself takes.
    from_power[k] = vf * std::conj(y.ff * vf + y.ft * vt);
    to_power[k] = vt * std::conj(y.tf * vf + y.tt * vt);
  }
}

std::optional<Real> BranchLoading(const Network& net, int k, Complex from_power, Complex to_power) {
  const auto i = static_cast<std::size_t>(k);
  const Real rate = net.branches.rate_a[i];
  // Written as !(rate > 0) so that a NaN rating is turned down along with zero and negative ones.
  if (!net.branches.in_service[i] || !(rate > 0) || !std::isfinite(rate)) return std::nullopt;
  // With a base of 100 MVA, ends of 0.80 and 0.78 pu give 80 MVA, which is 40 percent of a rating
  // of 200.
  const Real mva = std::max(std::abs(from_power), std::abs(to_power)) * net.base_mva;
  return mva / rate * PERCENT;
}

BranchLosses LossesOf(const Network& net, int k, const std::vector<Complex>& v) {
  const BranchSet& br = net.branches;
  const auto i = static_cast<std::size_t>(k);
  BranchLosses losses;
  if (!br.in_service[i]) return losses;
  const Complex t = std::polar(br.ratio[i], br.shift[i]);
  // Dividing by the complex ratio carries the from voltage past the ideal transformer, to where
  // the series impedance and that end's charging sit.
  const Complex vf = v[static_cast<std::size_t>(br.from[i])] / t;
  const Complex vt = v[static_cast<std::size_t>(br.to[i])];
  const Complex z(br.r[i], br.x[i]);
  const Complex series_current = (vf - vt) / z;
  // std::norm is the squared magnitude, so this is |I|² times z with no further squaring.
  losses.series = std::norm(series_current) * z;
  losses.charging = br.b[i] / 2 * (std::norm(vf) + std::norm(vt));
  return losses;
}

}  // namespace powerflow
