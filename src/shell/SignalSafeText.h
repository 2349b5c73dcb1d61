#pragma once

#include <cstddef>
#include <cstdint>

namespace vantrell::signal_safe {

// Text building that allocates nothing, for the lines a crash may still have to write:
// each appends at out[used] and answers the new length, never going past the capacity.
inline size_t putText(char* out, size_t used, size_t capacity, const char* text) {
    while (*text && used < capacity) out[used++] = *text++;
    return used;
}

inline size_t putNumber(char* out, size_t used, size_t capacity, int64_t value) {
    char digits[24];
    int count = 0;
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (value < 0 && used < capacity) out[used++] = '-';
    while (count > 0 && used < capacity) out[used++] = digits[--count];
    return used;
}

// All sixteen hex digits, leading zeros kept.
inline size_t putHex(char* out, size_t used, size_t capacity, uint64_t value) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (int shift = 60; shift >= 0 && used < capacity; shift -= 4) out[used++] = kHex[value >> shift & 15];
    return used;
}

}  // namespace vantrell::signal_safe
