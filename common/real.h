#pragma once

namespace common {

// The one floating type of every non-integer quantity in the suite.
using Real = double;

}  // namespace common
