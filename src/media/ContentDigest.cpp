/*
 * Folds each byte into a 64-bit FNV-1a hash, XOR then multiply, and prints it as sixteen
 * zero-padded lowercase hex digits; empty input gives the offset basis.
 */
#include "media/ContentDigest.h"

#include <cstdint>
#include <cstdio>

namespace vantrell {

std::string contentDigest(std::string_view bytes) {
    constexpr uint64_t kOffsetBasis = 14695981039346656037ull;
    constexpr uint64_t kPrime = 1099511628211ull;
    uint64_t hash = kOffsetBasis;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= kPrime;
    }
    // Sixteen digits plus the terminating nul.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace vantrell
