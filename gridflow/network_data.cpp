/*
 * Reads a network data file record by record straight into the network tables and stops at the
 * first item that fails or does not fit. The reading steps share one convention: true means stop,
 * so callers chain them with || and leave at once. They also share the line counter, raised before
 * each line is read so that a report names the line at fault. Counts come first, because they
 * bound the record loops and the bus-number check. ReadNetworkData puts the prompts around this
 * pass and builds the derived tables only after a complete read.
 */
#include "gridflow/network_data.h"

#include <sstream>
#include <string>

#include "common/file_name.h"
#include "common/reader_message.h"
#include "common/short_string.h"
#include "common/text_reader.h"
#include "common/title_lines.h"
#include "gridflow/admittance.h"
#include "gridflow/bus_state.h"
#include "gridflow/gridflow_state.h"

namespace gridflow {

namespace {

// One pass of reading: the file, the line counter and the checks.
struct NetworkFileReader {
  NetworkDataFile& data_file;
  Network& net;
  common::Console& console;
  common::TextReader file;

  // The text reader is given the caller's own status, the same one that the checks after each read
  // look at.
  NetworkFileReader(NetworkDataFile& d, Network& n, common::Console& c)
      : data_file(d), net(n), console(c), file(d.io) {}

  // Refuses the file at the present line; always true (reading stops).
  bool Refuse(const std::string& problem) {
    common::IoRefusalReport(data_file.io, data_file.file_line, console, problem);
    return true;
  }

  // Meaningful only once the bus count has been read.
  std::string BusRange() const { return "1 to " + std::to_string(net.bus_count); }

  // The read status is tested before the range, so a failed read is not reported as a bad bus
  // number. On false, `bus` can index the bus tables.
  bool ReadBusNumber(int& bus, const char* what) {
    bus = file.ReadInteger();
    if (common::IoErrorReported(data_file.io, data_file.file_line, console)) return true;
    if (bus < 1 || bus > net.bus_count) {
      return Refuse(std::string(what) + " " + std::to_string(bus) + " is not a bus number " +
                    BusRange());
    }
    return false;
  }

  bool ReadReal(Real& value) {
    value = file.ReadReal();
    return common::IoErrorReported(data_file.io, data_file.file_line, console);
  }

  // One number alone on its line, which must lie within low..high.
  bool ReadCount(int& count, int low, int high, const char* what) {
    // The rest of the line is skipped before the status test, so one test covers both calls.
    ++data_file.file_line;
    count = file.ReadInteger();
    file.SkipLine();
    if (common::IoErrorReported(data_file.io, data_file.file_line, console)) return true;
    if (count < low || count > high) {
      return Refuse(std::string(what) + " " + std::to_string(count) + " is not within " +
                    std::to_string(low) + " to " + std::to_string(high));
    }
    return false;
  }

  bool ReadTitles() {
    data_file.file_line = 0;
    return common::ReadTitleLines(file, data_file.io, data_file.file_line, console, net.title1,
                                  net.title2);
  }

  // The bus name runs from the first non-space after the number to the next
  // space or line end; only its first characters are kept.
  bool ReadBusName(std::string& name) {
    // A line end straight after the number ends the first loop and bypasses the second, which
    // leaves the name empty. Characters past the eighth are still consumed, or the rest of a long
    // name would be read as the load: "LongBusName11" is stored as "LongBusN".
    name.clear();
    char c;
    do {
      c = file.ReadChar();
      // Tested after every character, so a name that runs into the end of the file stops the
      // reading.
      if (common::IoErrorReported(data_file.io, data_file.file_line, console)) return true;
    } while (c == ' ');
    while (c != ' ' && c != common::TextReader::LINE_END) {
      if (name.size() < BUS_NAME_LENGTH) name += c;
      c = file.ReadChar();
      if (common::IoErrorReported(data_file.io, data_file.file_line, console)) return true;
    }
    return false;
  }

  bool ReadBuses() {
    // With bus_count records, each numbered 1 to bus_count and none repeated, every bus gets
    // exactly one record. Records may come in any order: 3, 1, 2 fills a three-bus network.
    Table<bool, MAX_BUSES> seen{};
    for (int n = 1; n <= net.bus_count; ++n) {
      ++data_file.file_line;
      int k = 0;
      if (ReadBusNumber(k, "Bus record number")) return true;
      if (seen[k]) return Refuse("Bus " + std::to_string(k) + " is given twice");
      seen[k] = true;
      if (ReadBusName(net.bus_name[k])) return true;
      if (ReadReal(net.p_load[k]) || ReadReal(net.q_load[k]) || ReadReal(net.v_min[k]) ||
          ReadReal(net.v_max[k])) {
        return true;
      }
      file.SkipLine();
    }
    return false;
  }

  // Generators keep their file order and may share a bus. The upper Q limit comes before the lower
  // one on the line.
  bool ReadGenerators() {
    for (int g = 1; g <= net.gen_count; ++g) {
      ++data_file.file_line;
      if (ReadBusNumber(net.gen_bus[g], "Generator bus")) return true;
      if (ReadReal(net.gen_p[g]) || ReadReal(net.gen_v_sched[g]) || ReadReal(net.gen_q_max[g]) ||
          ReadReal(net.gen_q_min[g])) {
        return true;
      }
      file.SkipLine();
    }
    return false;
  }

  bool ReadBranches(BranchRecords& records) {
    net.transformer_count = 0;
    // Counts the entries the branch-end table will need. With two-ended branches only, 40 records
    // fill its 80 places, although the record count itself may go up to 80.
    int ends = 0;
    for (int l = 1; l <= net.branch_count; ++l) {
      ++data_file.file_line;
      BranchRecord& rec = records[l];
      if (ReadBusNumber(rec.from_bus, "Branch end") || ReadBusNumber(rec.to_bus, "Branch end")) {
        return true;
      }
      // A branch joining a bus to itself takes one entry, any other two.
      ends += rec.from_bus == rec.to_bus ? 1 : 2;
      if (ends > MAX_BRANCH_ENDS) {
        return Refuse("More than " + std::to_string(MAX_BRANCH_ENDS) + " branch ends");
      }
      if (ReadReal(rec.r) || ReadReal(rec.x)) return true;
      // Kept apart from the next test for its clearer message: R = 0 with X = 1E-300 passes here,
      // but its square underflows to 0 and is refused below.
      if (rec.r == 0 && rec.x == 0) return Refuse("Branch with R and X both 0");
      // The admittance divides by R*R + X*X, which tiny values take to 0.
      if (rec.r * rec.r + rec.x * rec.x == 0) {
        return Refuse("Branch impedance too small: R*R + X*X is 0");
      }
      if (ReadReal(rec.charging) || ReadReal(rec.mva_limit)) return true;
      file.ReadChar();  // the one separator after the MVA limit, whatever it is
      rec.type_word = file.ReadString(TYPE_WORD_LENGTH);
      if (common::IoErrorReported(data_file.io, data_file.file_line, console)) return true;
      rec.tran = 0;
      // The match is exact, so "tran", or " TRA" after a second blank, leaves a plain branch with
      // tran 0.
      if (rec.type_word == "TRAN") {
        // Tested before the count is raised, so t stays within 1 to MAX_TRANSFORMERS.
        if (net.transformer_count == MAX_TRANSFORMERS) {
          return Refuse("More than " + std::to_string(MAX_TRANSFORMERS) + " transformers");
        }
        int t = ++net.transformer_count;
        net.tran_tap_bus[t] = file.ReadInteger();
        if (common::IoErrorReported(data_file.io, data_file.file_line, console)) return true;
        net.tran_nontap_bus[t] = file.ReadInteger();
        if (common::IoErrorReported(data_file.io, data_file.file_line, console)) return true;
        if (ReadReal(net.tran_ratio[t])) return true;
        rec.tran = t;
      }
      file.SkipLine();
    }
    return false;
  }

  // Reads the whole file; true when it failed or was refused.
  bool ReadFile(BranchRecords& records) {
    data_file.file_line = 0;
    file.Name(data_file.input_file_name);
    if (common::IoErrorReported(data_file.io, data_file.file_line, console)) return true;
    file.Open();
    if (common::IoErrorReported(data_file.io, data_file.file_line, console)) return true;
    if (ReadTitles()) return true;
    // The bus count must come before the swing bus, whose upper limit it is.
    if (ReadCount(net.bus_count, 1, MAX_BUSES, "Number of buses") ||
        ReadCount(net.gen_count, 0, MAX_GENERATORS, "Number of generators") ||
        ReadCount(net.branch_count, 0, MAX_BRANCH_RECORDS, "Number of branches") ||
        ReadCount(net.swing_bus, 1, net.bus_count, "Swing bus")) {
      return true;
    }
    if (ReadBuses() || ReadGenerators() || ReadBranches(records)) return true;
    file.Close();
    return false;
  }
};

}  // namespace

bool ReadNetworkFile(NetworkDataFile& file, Network& net, BranchRecords& records,
                     common::Console& console) {
  NetworkFileReader reader(file, net, console);
  return reader.ReadFile(records);
}

std::optional<common::Finding> ReadNetworkFileQuietly(const std::string& path, Network& net,
                                                      BranchRecords& records) {
  // A local file record and console keep the session's status and screen untouched.
  NetworkDataFile file;
  file.input_file_name = path;
  std::ostringstream screen;
  common::Console console(screen, false);
  if (!ReadNetworkFile(file, net, records, console)) return std::nullopt;
  return common::Finding{file.file_line, common::Severity::kError,
                         common::ReportedMessage(screen.str())};
}

void ReadNetworkData(GridflowState& st, common::Console& console, common::Keyboard& keyboard) {
  console.EndLine();
  console.out << " Enter name of input data file :";
  st.data_file.input_file_name = common::ReadFileName(keyboard);
  console.EndLine();
  if (common::FileNameRefused(st.data_file.input_file_name, st.data_file.io, console)) return;

  Network& net = st.net;
  // Needed only until the branch-end table is built.
  BranchRecords records{};
  // Stopping here can leave st.net partly overwritten, while to_printer and st.run keep their
  // earlier values.
  if (ReadNetworkFile(st.data_file, net, records, console)) return;

  console.EndLine();
  console.out << "Do you want output on printer? (Y or N) ";
  char answer = keyboard.ReadChar();
  console.EndLine();
  st.to_printer = common::IsYes(answer);

  InitBusState(net, st.run);
  // Must come before the admittance matrix, which is given only `net` and so can see the branches
  // only through what this step stores there.
  BuildBranchEndTable(net, records);
  BuildAdmittanceMatrix(net);
}

}  // namespace gridflow
