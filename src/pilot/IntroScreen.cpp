/*
 * Shows one full-screen picture and moves on to the new pilot state when any key in the dismiss
 * ranges is released. It adds up frame time and, once kHintSeconds have passed, draws a centred
 * hint line over the picture. build resets the timer, so each opening waits the full time again.
 */
#include "pilot/IntroScreen.h"

#include "media/Font.h"
#include "media/InputManager.h"
#include "media/Picture.h"
#include "pilot/PilotContext.h"

namespace vantrell {

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kHintY = 560;
// Enter, Space, both Shifts, both Controls, A to Z and the two mouse buttons.
constexpr int kDismissRanges[][2] = {{13, 13}, {32, 32}, {128, 131}, {97, 122}, {256, 257}};

}  // namespace

void IntroScreen::build(PilotContext& game) {
    shownSeconds_ = 0.0;
    panel_ = std::make_unique<Panel>(game, kScreenWidth, kScreenHeight, 0, 0, false, "");
    panel_->addPictureBox(kScreenWidth, kScreenHeight, 0, 0, false, game.paths.art("intro4.jpg"));
}

void IntroScreen::tearDown(PilotContext&) {
    panel_.reset();
}

bool IntroScreen::dismissed(const PilotContext& game) {
    for (const auto& range : kDismissRanges) {
        // Each range is inclusive at both ends, so {97, 122} checks 26 codes.
        for (int code = range[0]; code <= range[1]; ++code) {
            // Only a release counts, so a key that is only held down does not dismiss.
            if (game.input->keyState(code) == kKeyReleased) return true;
        }
    }
    return false;
}

void IntroScreen::frame(PilotContext& game) {
    // The check comes first, so the dismissing frame draws nothing.
    if (dismissed(game)) {
        game.setGameState(kStateNewPilot);
        return;
    }
    panel_->draw(false);
    shownSeconds_ += game.timing.frameSeconds;
    if (shownSeconds_ >= kHintSeconds) drawHint(game);
}

void IntroScreen::drawHint(PilotContext& game) {
    Font& font = game.fonts->textFont;
    const std::string hint = "Press Enter, Space or click to go on.";
    // This centres the line: a hint 300 pixels wide starts at x = (800 - 300) / 2 = 250.
    font.drawTextOnBlack(*game.canvas, (kScreenWidth - font.width(hint)) / 2, kHintY, hint);
}

}  // namespace vantrell
