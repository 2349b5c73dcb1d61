#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantrell {

// Builds a binary game file in memory in the game's encoding: little-endian 4-byte ints,
// 8-byte IEEE doubles, texts as an int (length + 1) followed by the characters and a zero
// byte. saveTo writes a temporary file beside the target and renames it over the target,
// so an interrupted save never leaves a half-written file.
class BinaryWriter {
public:
    void writeInt(int32_t value);
    void writeDouble(double value);
    // Texts longer than kMaxTextLength characters are cut to that length, because readers
    // refuse longer ones.
    void writeText(const std::string& text);

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    bool saveTo(const std::string& path, std::string& error) const;

    static constexpr size_t kMaxTextLength = 499;

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace vantrell
