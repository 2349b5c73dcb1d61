/*
 * Stores glyphs as 14-byte records of seven signed 16-bit little-endian fields (code, left, top,
 * right, bottom, width, height), ended by an all-zero record. write encodes them and saves through
 * writeFileAtomically. read loads the file through BoundedFile under a size limit, and parse
 * decodes records until the first with code 0.
 */
#include "media/GlyphTable.h"

#include <algorithm>
#include <array>

#include "media/AtomicFile.h"
#include "media/BoundedFile.h"

namespace vantrell {

namespace {

constexpr size_t kRecordBytes = 14;

void putRecord(const Glyph& g, std::array<uint8_t, kRecordBytes>& out) {
    const int16_t values[7] = {g.code, g.left, g.top, g.right, g.bottom, g.width, g.height};
    for (size_t i = 0; i < 7; ++i) {
        const auto v = static_cast<uint16_t>(values[i]);
        out[i * 2] = static_cast<uint8_t>(v & 0xff);
        // Low byte first: -2 becomes 0xfffe and is stored as fe ff.
        out[i * 2 + 1] = static_cast<uint8_t>(v >> 8);
    }
}

Glyph takeRecord(const std::array<uint8_t, kRecordBytes>& in) {
    int16_t values[7];
    for (size_t i = 0; i < 7; ++i) {
        // Bytes fe ff rebuild 0xfffe, which the signed cast turns back into -2.
        values[i] = static_cast<int16_t>(static_cast<uint16_t>(in[i * 2] | (in[i * 2 + 1] << 8)));
    }
    return Glyph{values[0], values[1], values[2], values[3], values[4], values[5], values[6]};
}

}  // namespace

bool GlyphTable::write(const std::string& path, const std::vector<Glyph>& glyphs) {
    std::string bytes;
    std::array<uint8_t, kRecordBytes> record{};
    for (const Glyph& g : glyphs) {
        putRecord(g, record);
        bytes.append(record.begin(), record.end());
    }
    putRecord(Glyph{}, record);
    bytes.append(record.begin(), record.end());
    return writeFileAtomically(path, bytes);
}

bool GlyphTable::read(const std::string& path, std::vector<Glyph>& glyphs) {
    std::string bytes, error;
    return BoundedFile::read(path, kMaxFileBytes, bytes, error) && parse(bytes, glyphs);
}

bool GlyphTable::parse(const std::string& bytes, std::vector<Glyph>& glyphs) {
    std::vector<Glyph> result;
    std::array<uint8_t, kRecordBytes> record{};
    // Trailing bytes too few for a record are ignored, so a table with no terminator ends in
    // failure below.
    for (size_t at = 0; at + kRecordBytes <= bytes.size(); at += kRecordBytes) {
        std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                  bytes.begin() + static_cast<std::ptrdiff_t>(at + kRecordBytes), record.begin());
        const Glyph g = takeRecord(record);
        // The first record with code 0 ends the table whatever its other fields hold; later bytes
        // are not read.
        if (g.code == 0) {
            // The caller's vector is replaced only on success and left as it was on failure.
            glyphs = std::move(result);
            return true;
        }
        // Too many records fail the whole parse rather than truncating it.
        if (result.size() >= kMaxGlyphs) return false;
        result.push_back(g);
    }
    return false;
}

}  // namespace vantrell
