/*
 * Loads the title background and the three word pictures once and draws them with the words at
 * fixed resting points. shared creates the one instance kept in the context on first call and
 * returns that same instance on every later call.
 */
#include "pilot/TitleBackdrop.h"

#include "pilot/PilotContext.h"
#include "shell/DataManifest.h"

namespace vantrell {

namespace {

struct RestingPoint {
    int x;
    int y;
};

// Top-left points of the words, in the order of art::kTitleWords; the same values as
// TitlePictures::kWordsAtRest.
constexpr RestingPoint kWordsAtRest[3] = {{53, 43}, {311, 88}, {368, 43}};

}  // namespace

TitleBackdrop& TitleBackdrop::shared(PilotContext& game) {
    if (!game.titleBackdrop) game.titleBackdrop = std::make_unique<TitleBackdrop>(game);
    return *game.titleBackdrop;
}

TitleBackdrop::TitleBackdrop(PilotContext& game)
    : background_(game.kit), words_{Picture(game.kit), Picture(game.kit), Picture(game.kit)} {
    background_.load(game.paths.art("titlescreen.jpg"));
    for (size_t i = 0; i < words_.size(); ++i) {
        words_[i].setColourKey(static_cast<Colour>(art::kTitleWordKey));
        words_[i].load(game.paths.art(art::kTitleWords[i]));
    }
}

void TitleBackdrop::draw() {
    // The background goes first and opaque, so the keyed word pictures are drawn over it.
    background_.drawOpaque(0, 0);
    for (size_t i = 0; i < words_.size(); ++i) words_[i].draw(kWordsAtRest[i].x, kWordsAtRest[i].y);
}

}  // namespace vantrell
