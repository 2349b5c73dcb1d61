// The glyph table reader on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "media/GlyphTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<vantrell::Glyph> glyphs;
    vantrell::GlyphTable::parse(std::string(reinterpret_cast<const char*>(data), size), glyphs);
    return 0;
}
