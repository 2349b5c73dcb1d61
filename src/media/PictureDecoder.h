#pragma once

#include <cstddef>
#include <string>

struct SDL_Surface;

namespace vantrell {

// Decodes a picture file for both kits and the data check, sizing it from its header before
// anything is decoded: a few bytes claiming 30000 x 30000 pixels are refused instead of
// costing gigabytes. Only PNG, JPEG and BMP files are taken (every picture the game ships is
// one of them); the file must be a regular file of bounded size.
class PictureDecoder {
public:
    // A new surface the caller frees, or nullptr with the reason in error.
    static SDL_Surface* load(const std::string& path, std::string& error);
    // The same for a picture file's bytes.
    static SDL_Surface* decode(const std::string& bytes, std::string& error);
    // The size a PNG, JPEG or BMP file's header announces; false when the bytes are none of
    // these or end before the size.
    static bool headerSize(const std::string& bytes, int& width, int& height);

    static constexpr int kMaxSide = 4096;
    static constexpr size_t kMaxFileBytes = 32u << 20;
};

}  // namespace vantrell
