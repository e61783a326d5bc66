#pragma once

// The one floating type of every non-integer quantity in the suite.
using Real = double;
