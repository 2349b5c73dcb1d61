#pragma once

#include <cstddef>
#include <cstdint>

#include "pilot/PilotFile.h"

namespace vantrell {

// A small world: the real catalogue sizes and a galaxy of four systems with two ports each.
PilotFileLimits fuzzLimits();

// One input for the pilot file reader: it must either refuse the bytes with a reason or
// accept them, and what it accepts must write back to exactly the same bytes. False when
// either rule is broken.
bool fuzzPilotFile(const uint8_t* data, size_t size);

}  // namespace vantrell
