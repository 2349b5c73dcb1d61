/*
 * Turns the kit's milliseconds into whole microseconds, takes the real step or the given one, and
 * adds it to the running time.
 */
#include "media/FrameClock.h"

#include <cmath>

namespace vantrell {

double FrameClock::tick(double kitMs) {
    const int64_t reading = std::llround(kitMs * 1000.0);
    lastStep_ = started_ ? reading - lastReading_ : 0;
    if (started_ && givenStep_ >= 0) lastStep_ = givenStep_;
    started_ = true;
    lastReading_ = reading;
    now_ += lastStep_;
    return nowMs();
}

}  // namespace vantrell
