/*
 * Encodes float samples as a 44-byte RIFF/WAVE header followed by little-endian 16-bit mono PCM.
 * The whole file is built in memory and written with a single fwrite.
 */
#include "WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace forge {

namespace {
// Writes byte by byte in little-endian order, as WAV requires, whatever the host's byte order.
void put32(std::vector<uint8_t>& o, uint32_t v) {
    for (int i = 0; i < 4; ++i) o.push_back((v >> (8 * i)) & 0xff);
}
void put16(std::vector<uint8_t>& o, uint16_t v) {
    o.push_back(v & 0xff);
    o.push_back(v >> 8);
}
}  // namespace

bool writeWave(const std::string& path, const std::vector<float>& samples, int rate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> o;
    o.reserve(44 + dataBytes);
    for (char c : {'R', 'I', 'F', 'F'}) o.push_back(c);
    // The RIFF size counts everything after the first 8 bytes: 36 bytes of header plus the data.
    put32(o, 36 + dataBytes);
    for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}) o.push_back(c);
    put32(o, 16);
    put16(o, 1);  // PCM
    put16(o, 1);  // mono
    put32(o, static_cast<uint32_t>(rate));
    // Byte rate = rate × 2 bytes per mono sample. The next two values are block align 2 and 16
    // bits.
    put32(o, static_cast<uint32_t>(rate) * 2);
    put16(o, 2);
    put16(o, 16);
    for (char c : {'d', 'a', 't', 'a'}) o.push_back(c);
    put32(o, dataBytes);
    for (float s : samples) {
        // Example: 1.0 → 32767, −1.0 → −32767, 0.5 → 16384 after rounding.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(o, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    // The unique_ptr closes the file on every return. The result is false if the open fails or the
    // write is short.
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!f) return false;
    return std::fwrite(o.data(), 1, o.size(), f.get()) == o.size();
}

}  // namespace forge
