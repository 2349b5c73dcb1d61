/*
 * Reads a picture file within a byte bound and reads its width and height from a PNG, BMP or JPEG
 * header. Only when both lie in 1..kMaxSide are the bytes handed to SDL_image, and the decoded
 * surface is then checked against the same bound. Each header reader checks the byte count before
 * every offset it reads.
 */
#include "media/PictureDecoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "media/BoundedFile.h"

namespace vantrell {

namespace {

uint32_t bigEndian(const std::string& b, size_t at, size_t bytes) {
    uint32_t v = 0;
    // Example: bytes 01 00 read as two big-endian bytes give 256.
    for (size_t i = 0; i < bytes; ++i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}

uint32_t littleEndian(const std::string& b, size_t at, size_t bytes) {
    uint32_t v = 0;
    // Walks from the last byte down, so bytes 00 01 read as 256.
    for (size_t i = bytes; i-- > 0;) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}

bool startsWith(const std::string& bytes, const char* magic, size_t length) {
    return bytes.size() >= length && bytes.compare(0, length, magic, length) == 0;
}

// Dimensions beyond int are reported as the largest int; the caller refuses them anyway.
int clampToInt(int64_t v) {
    // Example: a BMP height of -300 becomes 300, and a PNG width of 4000000000 becomes INT32_MAX.
    return static_cast<int>(std::min<int64_t>(std::llabs(v), INT32_MAX));
}

bool pngSize(const std::string& b, int& w, int& h) {
    // Signature, then the IHDR chunk: length, "IHDR", width, height (big-endian).
    if (!startsWith(b, "\x89PNG\r\n\x1a\n", 8) || b.size() < 24 || b.compare(12, 4, "IHDR") != 0)
        return false;
    // Width sits at bytes 16 to 19 and height at 20 to 23, both inside the 24 bytes checked above.
    w = clampToInt(bigEndian(b, 16, 4));
    h = clampToInt(bigEndian(b, 20, 4));
    return true;
}

bool bmpSize(const std::string& b, int& w, int& h) {
    // 26 bytes reach the end of the 32-bit height at offset 22, which is the furthest read below.
    if (!startsWith(b, "BM", 2) || b.size() < 26) return false;
    // Bytes 14 to 17 give the info header's length; a length of 12 marks the core form.
    if (littleEndian(b, 14, 4) == 12) {  // the old core header has 16-bit sizes
        w = static_cast<int>(littleEndian(b, 18, 2));
        h = static_cast<int>(littleEndian(b, 20, 2));
        return true;
    }
    // Signed: a negative height means rows stored top-down.
    w = clampToInt(static_cast<int32_t>(littleEndian(b, 18, 4)));
    h = clampToInt(static_cast<int32_t>(littleEndian(b, 22, 4)));
    return true;
}

bool jpegSize(const std::string& b, int& w, int& h) {
    if (!startsWith(b, "\xff\xd8", 2)) return false;
    // Walk the marker segments up to the first start-of-frame, which holds the size.
    size_t at = 2;
    while (at + 4 <= b.size()) {
        // Anything other than a marker start between segments ends the search.
        if (static_cast<uint8_t>(b[at]) != 0xff) return false;
        const uint8_t marker = static_cast<uint8_t>(b[at + 1]);
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        // The length counts its own two bytes but not the marker, hence the 2 + length step: an
        // APP0 segment at 2 with length 16 moves the walk to 20.
        const size_t length = bigEndian(b, at + 2, 2);
        // 0xc4, 0xc8 and 0xcc lie in the frame range but carry no size.
        const bool startOfFrame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startOfFrame) {
            // A frame header holds the length, the precision, then height and width, so the size
            // ends 9 bytes after the marker.
            if (at + 9 > b.size()) return false;
            h = static_cast<int>(bigEndian(b, at + 5, 2));
            w = static_cast<int>(bigEndian(b, at + 7, 2));
            return true;
        }
        // A length below 2 would not move past the length field itself, and the walk could repeat
        // forever.
        if (length < 2) return false;
        at += 2 + length;
    }
    return false;
}

}  // namespace

bool PictureDecoder::headerSize(const std::string& bytes, int& width, int& height) {
    // Each reader checks its own signature first and writes the sizes only on success, so the
    // first match wins.
    return pngSize(bytes, width, height) || bmpSize(bytes, width, height) || jpegSize(bytes, width, height);
}

SDL_Surface* PictureDecoder::load(const std::string& path, std::string& error) {
    std::string bytes;
    // Oversized or unreadable files stop here, before any byte is parsed.
    if (!BoundedFile::read(path, kMaxFileBytes, bytes, error)) return nullptr;
    return decode(bytes, error);
}

SDL_Surface* PictureDecoder::decode(const std::string& bytes, std::string& error) {
    int w = 0, h = 0;
    if (!headerSize(bytes, w, h)) {
        error = "is not a PNG, JPEG or BMP picture";
        return nullptr;
    }
    // The claim is refused before decoding, so a tiny file that announces a huge picture never
    // reaches SDL_image.
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
        error = "claims " + std::to_string(w) + " x " + std::to_string(h) + " pixels, beyond " +
                std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide);
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 lets SDL_image close the stream whatever the outcome.
    SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!surface) {
        error = std::string("cannot be decoded: ") + IMG_GetError();
        return nullptr;
    }
    // A decoder that disagrees with the header must not slip past the bound.
    if (surface->w > kMaxSide || surface->h > kMaxSide) {
        // Freed here, because the caller gets only nullptr.
        SDL_FreeSurface(surface);
        error = "decodes larger than its header says";
        return nullptr;
    }
    return surface;
}

}  // namespace vantrell
