/*
 * Copies text byte by byte, replacing control bytes with a four-character hex escape.
 */
#include "media/PrintableText.h"

#include <cstdio>

namespace vantrell {

std::string printableText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte != 127) {
            out += c;
            continue;
        }
        char escaped[5];
        // Example: a tab, byte 9, becomes \x09, while bytes from 128 up pass through unchanged.
        std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
        out += escaped;
    }
    return out;
}

}  // namespace vantrell
