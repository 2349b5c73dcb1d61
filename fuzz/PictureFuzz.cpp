// Picture headers on arbitrary bytes: whatever the header claims, a decode stays within the
// size bound.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "media/PictureDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using vantrell::PictureDecoder;
    std::string error;
    SDL_Surface* surface = PictureDecoder::decode(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!surface) return 0;
    if (surface->w > PictureDecoder::kMaxSide || surface->h > PictureDecoder::kMaxSide) std::abort();
    SDL_FreeSurface(surface);
    return 0;
}
