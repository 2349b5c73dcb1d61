/*
 * Loads the eight explosion strips from the art files. Each is a glowing sprite of square frames
 * with black keyed out, timed from a fixed table.
 */
#include "flight/ExplosionSets.h"

#include "media/FileLocations.h"

namespace vantrell {

namespace {

struct SetRow {
    const char* picture;
    int frameSize;
    int frames;
    double baseDuration;
};

// Rows in set order: small sets have 16-pixel frames and run 500 ms, medium sets 32-pixel frames
// and 500 ms, large sets 64-pixel frames and 1000 ms.
const SetRow kSets[ExplosionSets::kCount] = {
    {"verysmallexplosion8.bmp", 16, 16, 500}, {"verysmallexplosion6.bmp", 16, 16, 500},
    {"verysmallexplosion7.bmp", 16, 16, 500}, {"mediumexplosion1.bmp", 32, 16, 500},
    {"mediumexplosion3.bmp", 32, 16, 500},    {"mediumexplosion4.bmp", 32, 16, 500},
    {"largeexplosion5.bmp", 64, 16, 1000},    {"largeexplosion2.bmp", 64, 16, 1000},
};

}  // namespace

ExplosionSets::ExplosionSets(Kit& kit, const FileLocations& paths) {
    for (size_t i = 0; i < sets_.size(); ++i) {
        const SetRow& row = kSets[i];
        ExplosionSet& set = sets_[i];
        set.frameWidth = set.frameHeight = row.frameSize;
        set.frameCount = row.frames;
        set.baseDuration = row.baseDuration;
        // For example, 500 ms over 16 frames gives 31.25 ms per frame. A spawned blast recomputes
        // this from its own duration.
        set.frameDuration = row.baseDuration / row.frames;
        set.strip = std::make_unique<Sprite>(kit);
        set.strip->setColourKey(colourBlack);
        set.strip->load(paths.art(row.picture), row.frameSize, row.frameSize, row.frames);
        set.strip->setGlow(true);
    }
}

}  // namespace vantrell
