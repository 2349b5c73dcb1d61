#pragma once

namespace vantrell {

// The frame clock every Part reads: real frame time clamped to 1..100 ms, the simulation
// step scaled by the game speed, and the unscaled running clock in milliseconds.
struct FrameTiming {
    double frameSeconds = 0.0;
    double gameSpeed = 1.0;
    double gameFrameSeconds = 0.0;
    double gameClock = 0.0;
    double lastTickMs = 0.0;
    bool started = false;

    // One frame's timing step given the kit clock now. The first frame reads the clock
    // twice in effect, so it runs with the 1 ms floor. A held frame (the game is paused)
    // still measures its real time, but the simulation step is 0 and the game clock stays.
    void advance(double nowMs, bool held = false);
    // The world set-up reset: frame times 0, speed 1.
    void reset();
};

}  // namespace vantrell
