#include "media/GamePad.h"

#include <SDL.h>

#include <cstdlib>

#include "media/PadButtons.h"

namespace vantrell {

namespace {

constexpr int kDeadZone = 150;
constexpr int kRawAxisRange = 32767;

}  // namespace

GamePad::~GamePad() {
    close();
}

void GamePad::open() {
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return;
    close();
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
        if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
    }
}

void GamePad::close() {
    if (controller_) SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    latch_.clear();
}

void GamePad::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            open();
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (controller_ &&
                event.cbutton.which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)))
                latch_.note(event.cbutton.button);
            break;
        default:
            break;
    }
}

std::string GamePad::name() const {
    const char* name = controller_ ? SDL_GameControllerName(controller_) : nullptr;
    return name ? name : "";
}

bool GamePad::button(int button) const {
    return controller_ && button >= 0 && button < kPadButtonCount &&
           SDL_GameControllerGetButton(controller_, static_cast<SDL_GameControllerButton>(button)) != 0;
}

int GamePad::axis(int axis) const {
    if (!controller_ || axis < 0 || axis >= kPadAxisCount) return 0;
    const int value = SDL_GameControllerGetAxis(controller_, static_cast<SDL_GameControllerAxis>(axis)) *
                      kPadAxisRange / kRawAxisRange;
    return std::abs(value) < kDeadZone ? 0 : value;
}

}  // namespace vantrell
