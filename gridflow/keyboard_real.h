#pragma once

#include "common/keyboard.h"
#include "common/real.h"

namespace gridflow {

using common::Real;

// Reads the rest of the current keyboard line (or the next line when none is
// pending) and converts it to a Real, forgivingly: a zero is put in front, a
// point without digits after it gets a zero, a whole number gets ".0", and
// blanks (tabs too) inside the number are dropped. Text that is still not a
// number gives 0.0, with no message.
Real ReadKeyboardReal(common::Keyboard& keyboard);

// The text that ReadKeyboardReal converts, built from the typed text `typed`
// (its first 20 characters); exposed for testing.
std::string KeyboardRealText(const std::string& typed);

}  // namespace gridflow
