/*
 * Turns clock readings into clamped frame times and a running game clock.
 */
#include "shell/FrameTiming.h"

#include <algorithm>

namespace vantrell {

void FrameTiming::advance(double nowMs) {
    if (!started) {
        lastTickMs = nowMs;
        started = true;
    }
    // A 250 ms gap counts as 0.1 s, and the first call counts as 0.001 s.
    frameSeconds = std::clamp((nowMs - lastTickMs) / 1000.0, 0.001, 0.1);
    gameFrameSeconds = frameSeconds * gameSpeed;
    gameClock += frameSeconds * 1000.0;
    lastTickMs = nowMs;
}

void FrameTiming::reset() {
    frameSeconds = 0.0;
    gameFrameSeconds = 0.0;
    gameSpeed = 1.0;
}

}  // namespace vantrell
