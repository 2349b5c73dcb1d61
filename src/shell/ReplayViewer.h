#pragma once

namespace vantrell {

class InputManager;
class SdlKit;

// A replay shown in a window. The viewer's own keys never reach the game, which plays the
// recording's input alone: Pause or Space holds the replay, F runs it eight times as fast
// (showing every eighth frame), Escape ends it.
class ReplayViewer {
public:
    // How many frames fast-forward runs for each it shows.
    static constexpr int kFastForward = 8;
    // How often a held replay looks at the viewer's keys.
    static constexpr int kHeldLookMs = 10;

    // From now on the window's input is the viewer's.
    ReplayViewer(SdlKit& window, const InputManager& input);

    // Takes the viewer's keys since the last frame; false when the viewer asked to end.
    bool followKeys();
    // While the replay is held, shows the window again and waits a moment instead of a frame.
    bool holds();

private:
    SdlKit& window_;
    const InputManager& input_;
    bool held_ = false;
    bool fast_ = false;
};

}  // namespace vantrell
