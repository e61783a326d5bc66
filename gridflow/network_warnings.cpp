/*
 * Looks through a network that has been read and collects warnings about doubtful data. The
 * constructor files the layout's lines in tables by bus number or record index; the four checks
 * then take values from the network and branch records and use the tables to find the line to
 * report. The findings gather in one list, which is sorted by line at the end. The tables hold
 * pointers into the layout, so the layout must outlive the pass.
 */
#include "gridflow/network_warnings.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/blank.h"
#include "common/quoted_text.h"

namespace gridflow {

namespace {

// Tap ratios outside this range are almost always a typing mistake.
constexpr Real MIN_TAP_RATIO = 0.5;
constexpr Real MAX_TAP_RATIO = 1.5;

using common::FindingNumber;

// The name of record `index` of `of` of `kind`, for a record the layout
// has no line for.
std::string RecordNameOf(RecordKind kind, int index, int of) {
  // Filling in a line here lets RecordName word these names as it does those of lines in the
  // layout.
  LayoutLine l;
  l.kind = kind;
  l.index = index;
  l.of = of;
  return RecordName(l);
}

// Good for one Run: found_ is not cleared, so a second call would add the same warnings again.
class WarningPass {
 public:
  WarningPass(const Network& net, const BranchRecords& records, const RecordLayout& layout)
      : net_(net), records_(records) {
    // Past a record that runs on into the next line, the lines no longer
    // hold the records the reader read.
    for (const LayoutLine& l : layout.lines) {
      // Buses are filed by number, generators and branches by index. at() throws outside the
      // array, so the number is tested first; a later line with the same number replaces the
      // earlier one.
      if (l.kind == RecordKind::kBus && l.number >= 1 && l.number <= MAX_BUSES) {
        bus_line_.at(static_cast<std::size_t>(l.number)) = &l;
      }
      if (l.kind == RecordKind::kGenerator && l.index <= MAX_GENERATORS) {
        generator_line_.at(static_cast<std::size_t>(l.index)) = &l;
      }
      if (l.kind == RecordKind::kBranch && l.index <= MAX_BRANCH_RECORDS) {
        branch_line_.at(static_cast<std::size_t>(l.index)) = &l;
      }
      // The test comes after the filing, so the line with the problem still gets its place; the
      // records after it keep a null entry.
      if (l.problem != LineProblem::kNone) break;
    }
  }

  std::vector<common::Finding> Run() {
    Buses();
    Connections();
    Generators();
    Branches();
    common::SortByLine(found_);
    return found_;
  }

 private:
  void Warn(int line, std::string message) {
    found_.push_back({line, common::Severity::kWarning, std::move(message)});
  }

  int BusLine(int k) const {
    const LayoutLine* l = bus_line_.at(static_cast<std::size_t>(k));
    return l == nullptr ? 0 : l->line;
  }
  std::string BusName(int k) const {
    const LayoutLine* l = bus_line_.at(static_cast<std::size_t>(k));
    return l == nullptr ? "bus " + std::to_string(k) : RecordName(*l);
  }
  int GeneratorLine(int g) const {
    const LayoutLine* l = generator_line_.at(static_cast<std::size_t>(g));
    return l == nullptr ? 0 : l->line;
  }
  int BranchLine(int b) const {
    const LayoutLine* l = branch_line_.at(static_cast<std::size_t>(b));
    return l == nullptr ? 0 : l->line;
  }

  void Buses() {
    for (int k = 1; k <= net_.bus_count; ++k) {
      // Equal limits pass.
      if (net_.v_max[k] < net_.v_min[k]) {
        Warn(BusLine(k), BusName(k) + ": v_max " + FindingNumber(net_.v_max[k]) +
                             " is below v_min " + FindingNumber(net_.v_min[k]));
      }
      const LayoutLine* l = bus_line_.at(static_cast<std::size_t>(k));
      // The limits above come from the network, but the whole name is known just from the layout,
      // so without a line the name checks are skipped.
      if (l == nullptr) continue;
      if (l->name.find('\t') != std::string::npos) {
        Warn(l->line, BusName(k) + ": name " + common::QuotedText(l->name) +
                          " holds a tab; only a blank ends a name, so the tab is part of it");
      }
      // With 8 characters kept, NORTHGATE1 is reported as having 10 and being cut to NORTHGAT.
      if (l->name.size() > BUS_NAME_LENGTH) {
        Warn(l->line, BusName(k) + ": name " + common::QuotedText(l->name) + " has " +
                          std::to_string(l->name.size()) + " characters; the first " +
                          std::to_string(BUS_NAME_LENGTH) + ", " +
                          common::QuotedText(l->name.substr(0, BUS_NAME_LENGTH)) + ", are kept");
      }
    }
  }

  // Parts of the network: a bus with no branch to another bus stops a
  // solution run; a group of buses with no path to the swing bus has no
  // reference and cannot converge.
  void Connections() {
    int n = net_.bus_count;
    // A lone bus would otherwise be reported below as having no branch to another bus.
    if (n < 2) return;
    // Each entry points to its own bus or to a lower one in the same part. It may lag behind as
    // parts merge, so the lowest bus must be asked of root.
    std::array<int, MAX_BUSES + 1> part{};  // the lowest bus of each bus's part
    for (int k = 1; k <= n; ++k) part.at(static_cast<std::size_t>(k)) = k;
    // Follows the entries down to a bus that points to itself; this ends because no entry points
    // upward.
    auto root = [&part](int k) {
      while (part.at(static_cast<std::size_t>(k)) != k) k = part.at(static_cast<std::size_t>(k));
      return k;
    };
    for (int b = 1; b <= net_.branch_count; ++b) {
      int a = root(records_[b].from_bus);
      int c = root(records_[b].to_bus);
      // Hanging the higher root under the lower keeps the lowest bus as root. Branches 3-4 and
      // then 2-3 set part[4] = 3 and part[3] = 2, so root(4) goes 4, 3, 2.
      if (a != c) part.at(static_cast<std::size_t>(std::max(a, c))) = std::min(a, c);
    }
    int swing = root(net_.swing_bus);
    for (int first = 1; first <= n; ++first) {
      // Each part is handled once, at its lowest bus.
      if (root(first) != first) continue;
      std::string members;
      int size = 0;
      for (int k = first; k <= n; ++k) {
        if (root(k) != first) continue;
        members += (size == 0 ? "" : ", ") + std::to_string(k);
        ++size;
      }
      // This comes before the swing test, so a swing bus standing alone is reported too. A branch
      // from a bus to itself joins nothing and leaves the bus alone.
      if (size == 1) {
        Warn(BusLine(first), BusName(first) + ": bus " + std::to_string(first) +
                                 " has no branch to another bus; a solution run stops at it");
      } else if (first != swing) {
        // One warning covers the whole group, on the line of its lowest bus: with swing bus 1 and
        // branches 1-2, 3-4 and 4-5 it lists 3, 4, 5 at bus 3.
        Warn(BusLine(first), "buses " + members + " have no path to the swing bus " +
                                 std::to_string(net_.swing_bus) + "; a solution cannot converge");
      }
    }
  }

  void Generators() {
    for (int g = 1; g <= net_.gen_count; ++g) {
      std::string name = RecordNameOf(RecordKind::kGenerator, g, net_.gen_count);
      int k = net_.gen_bus[g];
      if (net_.gen_q_max[g] < net_.gen_q_min[g]) {
        Warn(GeneratorLine(g), name + ": q_max " + FindingNumber(net_.gen_q_max[g]) +
                                   " is below q_min " + FindingNumber(net_.gen_q_min[g]));
      }
      Real v = net_.gen_v_sched[g];
      // A value equal to a limit passes. Where v_max is below v_min no value fits, so a generator
      // there is reported as well as the bus.
      if (v < net_.v_min[k] || v > net_.v_max[k]) {
        Warn(GeneratorLine(g), name + ": v_sched " + FindingNumber(v) + " is outside v_min " +
                                   FindingNumber(net_.v_min[k]) + " to v_max " +
                                   FindingNumber(net_.v_max[k]) + " of bus " + std::to_string(k));
      }
      for (int earlier = 1; earlier < g; ++earlier) {
        if (net_.gen_bus[earlier] != k) continue;
        Warn(GeneratorLine(g), name + " is at bus " + std::to_string(k) + ", as generator record " +
                                   std::to_string(earlier) +
                                   " is; their p_gen add up and the v_sched of the last counts");
        // Stopping at the first match gives one such warning per record: with three generators at
        // a bus, the second and third both name the first.
        break;
      }
    }
  }

  void Branches() {
    for (int b = 1; b <= net_.branch_count; ++b) {
      const BranchRecord& rec = records_[b];
      std::string name = RecordNameOf(RecordKind::kBranch, b, net_.branch_count);
      int line = BranchLine(b);
      if (rec.from_bus == rec.to_bus) {
        Warn(line, name + " joins bus " + std::to_string(rec.from_bus) +
                       " to itself; it takes no part in the admittance matrix");
      }
      // A nonzero tran is the index of the branch's entry in the transformer arrays; 0 marks a
      // line.
      if (rec.tran != 0) {
        Transformer(rec, name, line);
      } else {
        LooksLikeTransformer(b, name, line);
      }
    }
  }

  void Transformer(const BranchRecord& rec, const std::string& name, int line) {
    std::string ends = std::to_string(rec.from_bus) + " to " + std::to_string(rec.to_bus);
    std::array<std::pair<const char*, int>, 2> sides = {
        {{"tap_bus", net_.tran_tap_bus[rec.tran]}, {"nontap_bus", net_.tran_nontap_bus[rec.tran]}}};
    for (const auto& [field, bus] : sides) {
      // Either order of the ends is accepted. For a branch 4 to 2, tap bus 2 passes and tap bus 5
      // is reported; each side can give its own warning.
      if (bus != rec.from_bus && bus != rec.to_bus) {
        std::string message = name + ": " + field + " " + std::to_string(bus);
        message += " is not an end of the branch, ";
        message += ends;
        Warn(line, message);
      }
    }
    Real ratio = net_.tran_ratio[rec.tran];
    // The bounds themselves pass; a ratio of 0 is reported.
    if (ratio < MIN_TAP_RATIO || ratio > MAX_TAP_RATIO) {
      Warn(line, name + ": ratio " + FindingNumber(ratio) + " is outside " +
                     FindingNumber(MIN_TAP_RATIO) + " to " + FindingNumber(MAX_TAP_RATIO));
    }
  }

  // A type meant as TRAN but written otherwise ("tran", two blanks before
  // it) makes the branch a line and its transformer fields are ignored.
  void LooksLikeTransformer(int b, const std::string& name, int line) {
    const LayoutLine* l = branch_line_.at(static_cast<std::size_t>(b));
    if (l == nullptr) return;
    std::string rest = l->type_rest;
    std::size_t start = 0;
    while (start < rest.size() && common::IsBlank(rest[start])) ++start;
    // Four characters are compared, so "transformer" counts as well. If the rest is empty or all
    // blanks, start equals its size, substr gives an empty word and nothing is reported.
    std::string word = rest.substr(start, 4);
    // Changes a to z alone, whatever the locale; in ASCII the capitals lie 32 lower.
    std::transform(word.begin(), word.end(), word.begin(),
                   [](char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
    if (word != "TRAN") return;
    Warn(line, name + ": type " + common::QuotedText(records_[b].type_word) +
                   " is not TRAN, so the branch is a line and the rest of its line is ignored");
  }

  const Network& net_;
  const BranchRecords& records_;
  // The extra element lets bus and record numbers, which start at 1, serve as indexes directly; a
  // null entry means no line is known.
  std::array<const LayoutLine*, MAX_BUSES + 1> bus_line_{};
  std::array<const LayoutLine*, MAX_GENERATORS + 1> generator_line_{};
  std::array<const LayoutLine*, MAX_BRANCH_RECORDS + 1> branch_line_{};
  std::vector<common::Finding> found_;
};

}  // namespace

std::vector<common::Finding> NetworkWarnings(const Network& net, const BranchRecords& records,
                                             const RecordLayout& layout) {
  // The pass lives just for this call, while layout is still there, and the findings are returned
  // by value.
  return WarningPass(net, records, layout).Run();
}

}  // namespace gridflow
