#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantrell {

// One glyph of a bitmap font picture: an inclusive rectangle in the picture plus its size.
// The font pictures and their tables are written together by the asset forge; the game
// reads the table beside the picture when it builds a font.
struct Glyph {
    int16_t code = 0;
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;
    int16_t width = 0;
    int16_t height = 0;
};

// Glyph tables are stored as little-endian records of seven signed 16-bit values in the
// order above; a record whose code is 0 ends the table.
class GlyphTable {
public:
    static bool write(const std::string& path, const std::vector<Glyph>& glyphs);
    // Refuses (returns false) a file that ends mid-record, lacks the end record or holds
    // more than kMaxGlyphs glyphs.
    static bool read(const std::string& path, std::vector<Glyph>& glyphs);
    // The same for a table's bytes.
    static bool parse(const std::string& bytes, std::vector<Glyph>& glyphs);

    static constexpr size_t kMaxGlyphs = 256;
    static constexpr size_t kMaxFileBytes = (kMaxGlyphs + 1) * 14;
};

}  // namespace vantrell
