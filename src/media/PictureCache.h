#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

struct SDL_Surface;

namespace vantrell {

// Decoded pictures kept by path, so that a screen built again (the planet hub, a shop, the
// galaxy map) makes its textures without decoding its files again. A file changed since it
// was kept is decoded afresh. Holds at most kMaxBytes of pixels; beyond that it keeps nothing
// new.
class PictureCache {
public:
    static constexpr size_t kMaxBytes = 64u << 20;

    PictureCache() = default;
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;
    ~PictureCache();

    // The kept picture, still the cache's, or nullptr when none is kept or its file changed.
    // Handed out rather than copied: a picture made into a texture is only read.
    SDL_Surface* find(const std::string& path) const;
    // Takes the surface and answers true, or answers false and leaves it with the caller
    // (over the budget, or a file that cannot be stamped).
    bool keep(const std::string& path, SDL_Surface* surface);
    bool holds(const std::string& path) const { return find(path) != nullptr; }
    size_t bytes() const { return bytes_; }

private:
    struct Kept {
        SDL_Surface* surface = nullptr;
        std::filesystem::file_time_type written;
        std::uintmax_t size = 0;
    };
    static bool stamp(const std::string& path, std::filesystem::file_time_type& written, std::uintmax_t& size);

    std::map<std::string, Kept> kept_;
    size_t bytes_ = 0;
};

}  // namespace vantrell
