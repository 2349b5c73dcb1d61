#include "media/PictureCache.h"

#include <SDL.h>

namespace vantrell {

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

bool PictureCache::holds(const std::string& path) const {
    const auto found = kept_.find(path);
    if (found == kept_.end()) return false;
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    return stamp(path, written, size) && written == found->second.written && size == found->second.size;
}

SDL_Surface* PictureCache::copy(const std::string& path) const {
    return holds(path) ? SDL_DuplicateSurface(kept_.at(path).surface) : nullptr;
}

void PictureCache::keep(const std::string& path, const SDL_Surface& surface) {
    const size_t pixels = static_cast<size_t>(surface.pitch) * static_cast<size_t>(surface.h);
    Kept fresh;
    if (bytes_ + pixels > kMaxBytes || !stamp(path, fresh.written, fresh.size)) return;
    fresh.surface = SDL_DuplicateSurface(const_cast<SDL_Surface*>(&surface));
    if (!fresh.surface) return;
    auto [at, added] = kept_.try_emplace(path, fresh);
    if (!added) {
        bytes_ -= static_cast<size_t>(at->second.surface->pitch) * static_cast<size_t>(at->second.surface->h);
        SDL_FreeSurface(at->second.surface);
        at->second = fresh;
    }
    bytes_ += pixels;
}

}  // namespace vantrell
