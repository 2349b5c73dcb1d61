#include "media/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace vantrell {

MixLimiter::MixLimiter(int channels, int lookAheadFrames, int releaseFrames)
    : channels_(std::max(1, channels)),
      lookAhead_(std::max(1, lookAheadFrames)),
      release_(1.0f - std::exp(-1.0f / static_cast<float>(std::max(1, releaseFrames)))),
      meter_(channels_),
      delay_(static_cast<size_t>(channels_) * static_cast<size_t>(delayFrames()), 0.0f),
      required_(static_cast<size_t>(lookAhead_) + 1, 1.0f),
      held_(static_cast<size_t>(lookAhead_), 1.0f),
      heldSum_(lookAhead_) {}

float MixLimiter::windowMinimum() const {
    return *std::min_element(required_.begin(), required_.end());
}

// Each frame's held gain is the smallest gain needed by any of the last lookahead + 1
// measured frames (or the slow recovery from the last reduction, if lower); the output gain
// is the average of the last lookahead held gains. Every held gain averaged for the frame
// leaving the delay line had that frame in its window, so the average never exceeds what it
// needs. The meter answers for the frame kLatency back, which the delay line makes up for.
void MixLimiter::holdGain(float required) {
    required_[requiredPosition_] = required;
    requiredPosition_ = (requiredPosition_ + 1) % required_.size();
    heldGain_ = std::min(windowMinimum(), heldGain_ + (1.0f - heldGain_) * release_);
    heldSum_ += heldGain_ - held_[heldPosition_];
    held_[heldPosition_] = heldGain_;
    heldPosition_ = (heldPosition_ + 1) % held_.size();
    smoothed_ = std::min(1.0f, static_cast<float>(heldSum_ / lookAhead_));
}

void MixLimiter::delayAndScale(float* frame) {
    float* delayed = delay_.data() + delayPosition_ * static_cast<size_t>(channels_);
    for (int c = 0; c < channels_; ++c) {
        const float out = std::clamp(delayed[c] * smoothed_, -kCeiling, kCeiling);
        delayed[c] = frame[c];
        frame[c] = out;
    }
    delayPosition_ = (delayPosition_ + 1) % static_cast<size_t>(delayFrames());
}

void MixLimiter::process(float* samples, int frames) {
    for (int f = 0; f < frames; ++f) {
        float* frame = samples + static_cast<size_t>(f) * channels_;
        // Read as the highest the true peak can be, so that what the meter misses between its
        // rebuilt points cannot carry the wave over the ceiling.
        const float peak = meter_.push(frame) * (1.0f + TruePeakMeter::kWorstShortfall);
        holdGain(peak > kCeiling ? kCeiling / peak : 1.0f);
        delayAndScale(frame);
    }
}

}  // namespace vantrell
