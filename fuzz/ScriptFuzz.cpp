// The harness script parser on arbitrary text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "media/HeadlessKit.h"
#include "media/InputManager.h"
#include "shell/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vantrell;
    // Key names only; the kit is never asked for anything.
    static HeadlessKit kit;
    static const InputManager input(kit);
    Script script;
    std::string error;
    script.parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz", input, error);
    return 0;
}
