// The controls file reader on arbitrary text: every binding must end on a game key.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "media/Bindings.h"
#include "media/InputManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vantrell;
    const double clock = 0;
    Bindings bindings(clock);
    bindings.readControlsText(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    for (int i = 0; i < Bindings::kCount; ++i) {
        if (!InputManager::isGameKey(bindings[i].keyCode())) std::abort();
    }
    return 0;
}
