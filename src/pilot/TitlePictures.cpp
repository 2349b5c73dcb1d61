/*
 * Owns the title background and the three word pictures, loaded from the art folder when
 * constructed. The background can be drawn at any opacity, and the words at whatever points the
 * caller gives: the title sequence passes moving points, while drawAtRest uses kWordsAtRest.
 */
#include "pilot/TitlePictures.h"

#include "media/FileLocations.h"
#include "shell/DataManifest.h"

namespace vantrell {

namespace {

constexpr int kOpaque = 255;

// The manifest writes keys as 0xRRGGBB; a Colour keeps red in the low byte.
constexpr Colour colourOfRgb(int32_t rgb) {
    // Swaps the outer bytes and keeps green: 0x112233 becomes 0x332211, with red 0x11 now in the
    // low byte.
    return static_cast<Colour>(((rgb >> 16) & 0xff) | (rgb & 0xff00) | ((rgb & 0xff) << 16));
}

}  // namespace

TitlePictures::TitlePictures(Kit& kit, const FileLocations& paths)
    : background_(kit), words_{Picture(kit), Picture(kit), Picture(kit)} {
    background_.load(paths.art("titlescreen.jpg"));
    for (int i = 0; i < kWords; ++i) {
        words_[i].setColourKey(colourOfRgb(art::kTitleWordKey));
        words_[i].load(paths.art(art::kTitleWords[i]));
    }
}

void TitlePictures::drawBackground(int opacity) {
    // 255 or above draws without blending; anything lower blends at that opacity.
    if (opacity >= kOpaque) {
        background_.drawOpaque(0, 0);
    } else {
        background_.drawWithOpacity(0, 0, opacity);
    }
}

void TitlePictures::drawWords(const WordPoints& at) {
    // The double coordinates are truncated to whole pixels, so 53.9 draws at 53.
    for (int i = 0; i < kWords; ++i) words_[i].draw(static_cast<int>(at[i].x), static_cast<int>(at[i].y));
}

void TitlePictures::drawAtRest() {
    drawBackground(kOpaque);
    drawWords(kWordsAtRest);
}

}  // namespace vantrell
