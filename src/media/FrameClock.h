#pragma once

#include <cstdint>

namespace vantrell {

// The game's own clock: whole microseconds since the first frame, advanced once a frame by
// that frame's step. The step is the kit's clock's since the last frame, or, while a script
// or a recording gives it, the one given: a replay then walks the very times of the session
// it was made from, to the last bit, on any kit and at any real speed.
class FrameClock {
public:
    // This frame's time in milliseconds, given the kit's clock now. The first frame's step is 0.
    double tick(double kitMs);
    // From the next tick on, every step is this many microseconds; below 0 the kit's again.
    void setStep(int64_t micros) { givenStep_ = micros; }
    int64_t lastStep() const { return lastStep_; }
    double nowMs() const { return static_cast<double>(now_) / 1000.0; }

private:
    int64_t now_ = 0;
    int64_t lastReading_ = 0;
    int64_t lastStep_ = 0;
    int64_t givenStep_ = -1;
    bool started_ = false;
};

}  // namespace vantrell
