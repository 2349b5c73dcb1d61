/*
 * Decodes a file through PictureDecoder and reports either its decoded size or its pixels as
 * tightly packed RGBA bytes. Every surface made along the way is freed before returning.
 */
#include "media/PictureProbe.h"

#include <SDL.h>

#include <cstring>

#include "media/PictureDecoder.h"

namespace vantrell {

bool PictureProbe::pixels(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba, std::string& error) {
    SDL_Surface* loaded = PictureDecoder::load(path, error);
    if (!loaded) return false;
    // RGBA32 fixes the byte order in memory as R, G, B, A whatever the machine's endianness.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!converted) {
        error = std::string("cannot convert: ") + SDL_GetError();
        return false;
    }
    width = converted->w;
    height = converted->h;
    rgba.resize(static_cast<size_t>(width) * height * 4);
    // Rows are copied one at a time because the surface pitch may be wider than width * 4.
    for (int y = 0; y < height; ++y)
        std::memcpy(rgba.data() + static_cast<size_t>(y) * width * 4, static_cast<const uint8_t*>(converted->pixels) + y * converted->pitch,
                    static_cast<size_t>(width) * 4);
    SDL_FreeSurface(converted);
    return true;
}

bool PictureProbe::size(const std::string& path, int& width, int& height, std::string& error) {
    SDL_Surface* loaded = PictureDecoder::load(path, error);
    if (!loaded) return false;
    width = loaded->w;
    height = loaded->h;
    SDL_FreeSurface(loaded);
    return true;
}

}  // namespace vantrell
