/*
 * Keeps decoded surfaces by path, each with the file's write time and size at the moment it was
 * kept. find hands a surface back only while both still match, and keep adds or replaces one while
 * the pixel total stays within kMaxBytes. The cache owns every surface it accepts and frees them
 * all when it is destroyed.
 */
#include "media/PictureCache.h"

#include <SDL.h>

namespace vantrell {

namespace {

// Counts padded rows, pitch times height, so the total tracks the memory the surface really holds.
size_t pixelBytes(const SDL_Surface& surface) {
    return static_cast<size_t>(surface.pitch) * static_cast<size_t>(surface.h);
}

}  // namespace

PictureCache::~PictureCache() {
    for (auto& [path, kept] : kept_) SDL_FreeSurface(kept.surface);
}

bool PictureCache::stamp(const std::string& path, std::filesystem::file_time_type& written, std::uintmax_t& size) {
    std::error_code error;
    written = std::filesystem::last_write_time(path, error);
    if (error) return false;
    size = std::filesystem::file_size(path, error);
    return !error;
}

SDL_Surface* PictureCache::find(const std::string& path) const {
    const auto found = kept_.find(path);
    if (found == kept_.end()) return nullptr;
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    // A file that can no longer be stamped counts as changed; its entry stays until it is
    // replaced.
    const bool same = stamp(path, written, size) && written == found->second.written && size == found->second.size;
    return same ? found->second.surface : nullptr;
}

bool PictureCache::keep(const std::string& path, SDL_Surface* surface) {
    Kept fresh;
    fresh.surface = surface;
    const auto old = kept_.find(path);
    const size_t replaced = old == kept_.end() ? 0 : pixelBytes(*old->second.surface);
    // The old picture's bytes come out before the new go in: replacing 10 MB with 12 MB under a 60
    // MB total checks 62 MB, not 72.
    if (!surface || bytes_ - replaced + pixelBytes(*surface) > kMaxBytes || !stamp(path, fresh.written, fresh.size))
        return false;
    if (old != kept_.end()) {
        SDL_FreeSurface(old->second.surface);
        bytes_ -= replaced;
        old->second = fresh;
    } else {
        kept_.emplace(path, fresh);
    }
    bytes_ += pixelBytes(*surface);
    return true;
}

}  // namespace vantrell
