/*
 * Runs the start-up title. Each frame advances the TitleSequence by the frame's seconds, plays the
 * bark and title sounds as it says, then either leaves for the main menu on a skip or time-out, or
 * draws. The logo picture is made in build and released in tearDown, while the title pictures come
 * from the context and are shared.
 */
#include "pilot/TitleScreen.h"

#include "media/InputManager.h"
#include "media/SoundSystem.h"
#include "pilot/PilotContext.h"
#include "pilot/TitlePictures.h"

namespace vantrell {

namespace {

constexpr int kLogoX = 200;
constexpr int kLogoY = 186;
// The range covers the 26 lowercase ASCII letter codes.
constexpr int kFirstLetter = 97;  // A
constexpr int kLastLetter = 122;  // Z

}  // namespace

void TitleScreen::build(PilotContext& game) {
    logo_ = std::make_unique<Picture>(game.kit);
    logo_->load(game.paths.art("makerlogo400_228.jpg"));
}

void TitleScreen::tearDown(PilotContext&) {
    logo_.reset();
}

// Space is deliberately not a skip key; a click counts when the button comes up.
bool TitleScreen::skipRequested(const PilotContext& game) {
    const InputManager& input = *game.input;
    // Keys count in any state but up, while the mouse buttons count only once released.
    if (input.keyState(kKeyEnter) != kKeyUp) return true;
    for (int code = kFirstLetter; code <= kLastLetter; ++code) {
        if (input.keyState(code) != kKeyUp) return true;
    }
    return input.keyState(kKeyMouseLeft) == kKeyReleased || input.keyState(kKeyMouseRight) == kKeyReleased;
}

void TitleScreen::frame(PilotContext& game) {
    sequence_.step(game.timing.frameSeconds);
    // barking() holds for every frame from 2.5 to 2.85 s, so playBark is called on each of them;
    // playTitleNoise is called on every frame after the logo.
    if (sequence_.barking()) game.sound->playBark();
    if (!sequence_.logoShowing()) game.sound->playTitleNoise();
    // Time-out is logoTimer past 7500 ms; the screen is cleared before the state changes.
    if (skipRequested(game) || sequence_.timedOut()) {
        game.canvas->clearScreen(colourBlack);
        game.setGameState(kStateMainMenu);
        return;
    }
    draw(game);
}

void TitleScreen::draw(PilotContext& game) {
    game.canvas->clearScreen(colourBlack);
    if (sequence_.logoShowing()) {
        // Returning here means the logo and the title are never drawn in the same frame.
        logo_->drawWithOpacity(kLogoX, kLogoY, sequence_.logoAlpha());
        return;
    }
    game.titlePictures->drawBackground(sequence_.titleAlpha());
    game.titlePictures->drawWords(sequence_.words());
}

}  // namespace vantrell
