// opsched's data-file reader alone: the input is the unit data file. An
// accepted file fits the tables and holds finite values; a refused one has
// one error report.
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/harness.h"
#include "fuzz/readers.h"
#include "opsched/opsched_state.h"
#include "opsched/unit_data_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace opsched;
  fuzz::ReaderInput input(data, size);
  const std::string& file = input.file;
  common::Console& console = input.console;
  auto st = std::make_unique<OpschedState>();
  st->data_file.input_file_name = std::string(fuzz::DATA_FILE_NAME);
  ReadUnitData(st->data_file, st->data, console);
  // A caption line at the end of the file is passed over, so the record
  // after it is the one named; and the loads are counted one by one, so up
  // to MAX_PERIODS of them can be on one line.
  fuzz::CheckReadReport(st->data_file.io, input.sink.text(),
                        fuzz::LineCount(file) + 2 + MAX_PERIODS);
  if (st->data_file.io.io_failed) return 0;

  if (st->data.unit_count < MIN_UNIT_COUNT || st->data.unit_count > MAX_UNITS ||
      st->data.period_count < MIN_PERIOD_COUNT || st->data.period_count > MAX_PERIODS) {
    fuzz::Fail("an accepted file does not fit the tables", input.sink.text());
  }
  fuzz::RequireReadValue(st->data.period_hours, "the period length");
  for (int u = 1; u <= st->data.unit_count; ++u) {
    for (Real v : {st->data.min_mw[u], st->data.max_mw[u], st->data.inc_hr[u],
                   st->data.no_load_cost[u], st->data.start_cost[u], st->data.fuel_cost[u]}) {
      fuzz::RequireReadValue(v, "a unit value");
    }
  }
  for (int p = 1; p <= st->data.period_count; ++p)
    fuzz::RequireReadValue(st->data.load[p], "a load");
  return 0;
}
