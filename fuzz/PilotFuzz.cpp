// The pilot file reader on arbitrary bytes: each input is refused with a reason or read
// whole, and what it accepts writes back the same bytes (tests/fuzz holds the rule, which
// the unit tests replay too).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "PilotFileFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!vantrell::fuzzPilotFile(data, size)) std::abort();
    return 0;
}
