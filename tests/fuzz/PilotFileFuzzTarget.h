#pragma once

#include <cstddef>
#include <cstdint>

#include "pilot/PilotFile.h"

namespace vantrell {

// The real catalogue sizes and a galaxy of a hundred systems with up to three ports each.
PilotFileLimits fuzzLimits();

// One input for the pilot file reader: it must either refuse the bytes with a reason or
// accept them, and what it accepts must write a file that reads back and writes the same
// bytes again. False when either rule is broken. Every accepted number is also shown as the
// game shows it, so that a sanitizer build catches a value no conversion can hold.
bool fuzzPilotFile(const uint8_t* data, size_t size);

}  // namespace vantrell
