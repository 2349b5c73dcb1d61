#include "pilot/IntroScreen.h"

#include "media/InputManager.h"
#include "pilot/PilotContext.h"

namespace vantrell {

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
// Enter, Space, both Shifts, both Controls, A to Z and the two mouse buttons.
constexpr int kDismissRanges[][2] = {{13, 13}, {32, 32}, {128, 131}, {97, 122}, {256, 257}};

}  // namespace

void IntroScreen::build(PilotContext& game) {
    panel_ = std::make_unique<Panel>(game, kScreenWidth, kScreenHeight, 0, 0, false, "");
    panel_->addPictureBox(kScreenWidth, kScreenHeight, 0, 0, false, game.paths.art("intro4.jpg"));
}

void IntroScreen::tearDown(PilotContext&) {
    panel_.reset();
}

bool IntroScreen::dismissed(const PilotContext& game) {
    for (const auto& range : kDismissRanges) {
        for (int code = range[0]; code <= range[1]; ++code) {
            if (game.input->keyState(code) == kKeyReleased) return true;
        }
    }
    return false;
}

void IntroScreen::frame(PilotContext& game) {
    if (dismissed(game)) {
        game.setGameState(kStateNewPilot);
        return;
    }
    panel_->draw(false);
}

}  // namespace vantrell
