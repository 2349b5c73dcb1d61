/*
 * Takes the viewer's key presses that the window withholds from the game, and turns them into
 * hold, fast-forward and end. followKeys is meant to run once a frame and sets how often the
 * window presents; holds tells the caller to skip a frame while paused.
 */
#include "shell/ReplayViewer.h"

#include <chrono>
#include <thread>

#include "media/InputManager.h"
#include "media/SdlKit.h"

namespace vantrell {

ReplayViewer::ReplayViewer(SdlKit& window, const InputManager& input) : window_(window), input_(input) {
    window_.withholdInput();
}

bool ReplayViewer::followKeys() {
    for (int kitKey : window_.takeWithheldPresses()) {
        const int code = input_.codeForKitKey(kitKey);
        // Each press toggles, so two presses within one frame cancel out.
        if (code == kKeyPause || code == kKeySpace) held_ = !held_;
        if (code == kKeyF) fast_ = !fast_;
        if (code == kKeyEscape) return false;
    }
    window_.presentEvery(fast_ ? kFastForward : 1);
    return true;
}

bool ReplayViewer::holds() {
    if (!held_) return false;
    window_.present();
    std::this_thread::sleep_for(std::chrono::milliseconds(kHeldLookMs));
    return true;
}

}  // namespace vantrell
