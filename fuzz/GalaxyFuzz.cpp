// The galaxy reader and its content check on arbitrary bytes; what passes both is built
// into a galaxy, as start-up would.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "galaxy/Galaxy.h"
#include "galaxy/GalaxyFile.h"
#include "media/BinaryReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vantrell;
    GalaxyData galaxy;
    std::string error;
    if (!GalaxyFile::parse(BinaryReader(std::vector<uint8_t>(data, data + size)), "fuzz", galaxy, error))
        return 0;
    Galaxy built;
    built.build(galaxy, error);
    return 0;
}
