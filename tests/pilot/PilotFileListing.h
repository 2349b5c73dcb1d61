/*
 * Test helpers that find where a named field lies in a pilot file's bytes and overwrite it there.
 * fieldOffset reads the bytes once with a listing stream and takes the number at the start of that
 * field's line. putInt and putDouble then write a value at that offset, lowest byte first.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "media/BinaryReader.h"
#include "pilot/PilotFile.h"

namespace vantrell {

// The byte offset at which a pilot file's listing shows a field.
inline size_t fieldOffset(const std::vector<uint8_t>& bytes, const PilotFileLimits& limits,
                          const std::string& field) {
    std::ostringstream listing;
    BinaryReader reader(bytes);
    PilotFile file;
    file.read(reader, limits, &listing);
    const std::string text = listing.str();
    const size_t at = text.find(" " + field + "=");
    EXPECT_NE(at, std::string::npos) << field;
    if (at == std::string::npos) return 0;
    const size_t lineStart = text.rfind('\n', at);
    // stoul reads only the leading digits of the line and ignores the rest.
    return std::stoul(text.substr(lineStart == std::string::npos ? 0 : lineStart + 1));
}

inline void putInt(std::vector<uint8_t>& bytes, size_t at, int32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>((value >> (8 * i)) & 0xff);
}

inline void putDouble(std::vector<uint8_t>& bytes, size_t at, double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>((bits >> (8 * i)) & 0xff);
}

}  // namespace vantrell
