/*
 * Aborts on any input that breaks fuzzPilotFile's rules, so libFuzzer records a crash.
 */
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../PilotFileFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!vantrell::fuzzPilotFile(data, size)) std::abort();
    return 0;
}
