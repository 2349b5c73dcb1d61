#include "media/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace vantrell {

MixLimiter::MixLimiter(int channels, int lookAheadFrames, int releaseFrames)
    : channels_(std::max(1, channels)),
      lookAhead_(std::max(1, lookAheadFrames)),
      release_(1.0f - std::exp(-1.0f / static_cast<float>(std::max(1, releaseFrames)))),
      delay_(static_cast<size_t>(channels_) * static_cast<size_t>(lookAhead_), 0.0f),
      required_(static_cast<size_t>(lookAhead_) + 1, 1.0f),
      held_(static_cast<size_t>(lookAhead_), 1.0f),
      heldSum_(lookAhead_) {}

float MixLimiter::requiredGain(const float* frame) const {
    float peak = 0.0f;
    for (int c = 0; c < channels_; ++c) peak = std::max(peak, std::fabs(frame[c]));
    return peak > kCeiling ? kCeiling / peak : 1.0f;
}

float MixLimiter::windowMinimum() const {
    return *std::min_element(required_.begin(), required_.end());
}

// Each frame's held gain is the smallest gain needed by any of the last lookahead + 1
// frames (or the slow recovery from the last reduction, if lower); the output gain is the
// average of the last lookahead held gains. Every held gain averaged for the frame leaving
// the delay line had that frame in its window, so the average never exceeds what it needs.
void MixLimiter::process(float* samples, int frames) {
    for (int f = 0; f < frames; ++f) {
        float* frame = samples + static_cast<size_t>(f) * channels_;
        const size_t slot = static_cast<size_t>(position_);
        required_[requiredPosition_] = requiredGain(frame);
        requiredPosition_ = (requiredPosition_ + 1) % required_.size();
        heldGain_ = std::min(windowMinimum(), heldGain_ + (1.0f - heldGain_) * release_);
        heldSum_ += heldGain_ - held_[slot];
        held_[slot] = heldGain_;
        smoothed_ = std::min(1.0f, static_cast<float>(heldSum_ / lookAhead_));
        float* delayed = delay_.data() + slot * static_cast<size_t>(channels_);
        for (int c = 0; c < channels_; ++c) {
            const float out = std::clamp(delayed[c] * smoothed_, -kCeiling, kCeiling);
            delayed[c] = frame[c];
            frame[c] = out;
        }
        position_ = (position_ + 1) % lookAhead_;
    }
}

}  // namespace vantrell
