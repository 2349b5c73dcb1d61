/*
 * Appends values to a byte buffer in the order the matching BinaryReader reads them, and hands the
 * whole buffer to writeFileAtomically in one call.
 */
#include "media/BinaryWriter.h"

#include <algorithm>
#include <cstring>

#include "media/AtomicFile.h"

namespace vantrell {

void BinaryWriter::writeInt(int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xff));
}

void BinaryWriter::writeDouble(double value) {
    uint64_t v;
    static_assert(sizeof(v) == sizeof(value));
    std::memcpy(&v, &value, sizeof(v));
    for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xff));
}

void BinaryWriter::writeText(const std::string& text) {
    // Cutting to 499 keeps the stored length (size + 1) at most 500, the reader's limit; "abc" is
    // stored as 4, a, b, c, 0.
    const std::string cut = text.substr(0, std::min(text.size(), kMaxTextLength));
    writeInt(static_cast<int32_t>(cut.size() + 1));
    bytes_.insert(bytes_.end(), cut.begin(), cut.end());
    bytes_.push_back(0);
}

bool BinaryWriter::saveTo(const std::string& path, std::string& error) const {
    return writeFileAtomically(path, std::string(bytes_.begin(), bytes_.end()), &error);
}

}  // namespace vantrell
