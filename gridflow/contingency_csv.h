#pragma once

#include <string>

#include "gridflow/screened_case.h"

namespace gridflow {

// The header line of the outage CSV, its line end included.
extern const char* const OUTAGE_CSV_HEADER;

// The CSV of the screened outages: OUTAGE_CSV_HEADER, then one line an
// outage in the case's branch order. `outage` is the branch row (from 1),
// buses are the case's numbers, voltages pu, loadings percent of rate A,
// lost load MW; the figures of a diverged outage, and a loading where no
// branch has a rating, are empty. Numbers are in their shortest form that
// reads back exactly. The CSV of one run is the same whatever the threads,
// and the shards' CSVs, their header once, sorted by outage, make the CSV
// of one run. Cannot fail.
std::string OutageCsv(const ScreenedCase& screened);

}  // namespace gridflow
