// linopt's two converters, --export-mps and --import, run one after the
// other as the program runs them.
#pragma once

#include <string>

namespace fuzz {

// The data file `data_file` of the current folder, which linopt reads, is
// exported to MPS and imported back, and that once more: both conversions
// succeed, and the two data files imported are the same byte for byte (the
// first pass may rename rows and retitle; the second changes nothing). Held
// when every number of the first MPS text is below 1.0E9 in magnitude, the
// method's slack bound: beyond it the importer may replace a bound.
void CheckRoundTrip(const std::string& data_file);

}  // namespace fuzz
