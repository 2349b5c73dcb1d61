/*
 * Measures each frame from the last tick, clamps it and scales it by the game speed; a held frame
 * still moves the tick.
 */
#include "media/FrameTiming.h"

#include <algorithm>

namespace vantrell {

void FrameTiming::advance(double nowMs, bool held) {
    if (!started) {
        lastTickMs = nowMs;
        started = true;
    }
    frameSeconds = std::clamp((nowMs - lastTickMs) / 1000.0, 0.001, 0.1);
    lastTickMs = nowMs;
    if (held) {
        gameFrameSeconds = 0.0;
        return;
    }
    gameFrameSeconds = frameSeconds * gameSpeed;
    // Unscaled: at speed 2 a 16 ms frame adds 16 ms here.
    gameClock += frameSeconds * 1000.0;
}

void FrameTiming::reset() {
    frameSeconds = 0.0;
    gameFrameSeconds = 0.0;
    gameSpeed = 1.0;
}

}  // namespace vantrell
