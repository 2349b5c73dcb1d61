#include "media/GlyphTable.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "media/BoundedFile.h"

namespace vantrell {

namespace {

using FileHandle = std::unique_ptr<FILE, int (*)(FILE*)>;
constexpr size_t kRecordBytes = 14;

void putRecord(const Glyph& g, std::array<uint8_t, kRecordBytes>& out) {
    const int16_t values[7] = {g.code, g.left, g.top, g.right, g.bottom, g.width, g.height};
    for (size_t i = 0; i < 7; ++i) {
        const auto v = static_cast<uint16_t>(values[i]);
        out[i * 2] = static_cast<uint8_t>(v & 0xff);
        out[i * 2 + 1] = static_cast<uint8_t>(v >> 8);
    }
}

Glyph takeRecord(const std::array<uint8_t, kRecordBytes>& in) {
    int16_t values[7];
    for (size_t i = 0; i < 7; ++i) {
        values[i] = static_cast<int16_t>(static_cast<uint16_t>(in[i * 2] | (in[i * 2 + 1] << 8)));
    }
    return Glyph{values[0], values[1], values[2], values[3], values[4], values[5], values[6]};
}

}  // namespace

bool GlyphTable::write(const std::string& path, const std::vector<Glyph>& glyphs) {
    FileHandle file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return false;
    std::array<uint8_t, kRecordBytes> record{};
    for (const Glyph& g : glyphs) {
        putRecord(g, record);
        if (std::fwrite(record.data(), 1, record.size(), file.get()) != record.size()) return false;
    }
    putRecord(Glyph{}, record);
    return std::fwrite(record.data(), 1, record.size(), file.get()) == record.size();
}

bool GlyphTable::read(const std::string& path, std::vector<Glyph>& glyphs) {
    std::string bytes, error;
    return BoundedFile::read(path, kMaxFileBytes, bytes, error) && parse(bytes, glyphs);
}

bool GlyphTable::parse(const std::string& bytes, std::vector<Glyph>& glyphs) {
    std::vector<Glyph> result;
    std::array<uint8_t, kRecordBytes> record{};
    for (size_t at = 0; at + kRecordBytes <= bytes.size(); at += kRecordBytes) {
        std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                  bytes.begin() + static_cast<std::ptrdiff_t>(at + kRecordBytes), record.begin());
        const Glyph g = takeRecord(record);
        if (g.code == 0) {
            glyphs = std::move(result);
            return true;
        }
        if (result.size() >= kMaxGlyphs) return false;
        result.push_back(g);
    }
    return false;
}

}  // namespace vantrell
