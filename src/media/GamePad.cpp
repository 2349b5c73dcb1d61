/*
 * Holds at most one SDL game controller and reports it to the kit. open takes the first joystick
 * SDL recognises as a controller, gives the kit its name and replays buttons already down.
 * handleEvent reruns open on any arrival or removal and forwards button events only from the open
 * controller. followAxes scales each axis into the kit's range. letGo closes only the SDL handle;
 * close also unplugs the pad from the kit.
 */
#include "media/GamePad.h"

#include <SDL.h>

#include "media/PadButtons.h"
#include "media/RendererKit.h"

namespace vantrell {

namespace {

// The largest positive raw axis reading SDL gives.
constexpr int kRawAxisRange = 32767;

}  // namespace

GamePad::~GamePad() {
    letGo();
}

void GamePad::letGo() {
    if (controller_) SDL_GameControllerClose(controller_);
    controller_ = nullptr;
}

void GamePad::open() {
    // A controller that is still attached is kept.
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return;
    // The kit hears the old pad is gone before a new one is looked for, and stays unplugged if
    // none is found.
    close();
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
        if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
    }
    if (!controller_) return;
    const char* name = SDL_GameControllerName(controller_);
    kit_.plugPad(name ? name : "");
    // A button already held when the pad is taken up sends no event of its own.
    for (int button = 0; button < kPadButtonCount; ++button) {
        if (SDL_GameControllerGetButton(controller_, static_cast<SDL_GameControllerButton>(button)))
            kit_.setPadButton(button, true);
    }
}

void GamePad::close() {
    letGo();
    kit_.unplugPad();
}

// Matches an event's joystick instance id against the open controller's.
bool GamePad::ours(int instance) const {
    return controller_ && instance == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_));
}

void GamePad::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            open();
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (ours(event.cbutton.which)) kit_.setPadButton(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        default:
            break;
    }
}

void GamePad::followAxes() {
    if (!controller_) return;
    for (int axis = 0; axis < kPadAxisCount; ++axis) {
        const int raw = SDL_GameControllerGetAxis(controller_, static_cast<SDL_GameControllerAxis>(axis));
        // Raw 16384 gives about half of kPadAxisRange; integer division truncates toward zero.
        kit_.setPadAxis(axis, raw * kPadAxisRange / kRawAxisRange);
    }
}

}  // namespace vantrell
