#pragma once

#include <array>
#include <memory>

#include "media/Sprite.h"

namespace vantrell {

struct FileLocations;

// One explosion animation: a glowing strip of frames and how long it runs.
struct ExplosionSet {
    std::unique_ptr<Sprite> strip;
    int frameWidth = 0;
    int frameHeight = 0;
    int frameCount = 0;
    double baseDuration = 0.0;   // ms
    double frameDuration = 0.0;  // ms
};

// The eight explosion sets: 0-2 small, 3-5 medium, 6-7 large.
class ExplosionSets {
public:
    static constexpr int kCount = 8;

    ExplosionSets(Kit& kit, const FileLocations& paths);
    const ExplosionSet& set(int index) const { return sets_[static_cast<size_t>(index)]; }

private:
    std::array<ExplosionSet, kCount> sets_;
};

}  // namespace vantrell
