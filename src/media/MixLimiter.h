#pragma once

#include <cstddef>
#include <vector>

#include "media/TruePeakMeter.h"

namespace vantrell {

// The last stage of the sound mix, on what the device receives. Voices are summed in floating
// point, where a busy battle can add up past full scale; this brings such peaks under a
// ceiling just below full scale and leaves quieter mixes untouched. It measures true peaks,
// the wave between the samples included, so that no later stage that rebuilds the wave (a
// resampler, the sound card's converter) can push it over. It looks a short way ahead, so the
// gain is already down when a peak arrives (no clipped sample, no hard edge), and recovers
// slowly after.
class MixLimiter {
public:
    static constexpr float kCeiling = 0.89f;  // about -1 dB below full scale

    // channels: interleaved channels per frame; the output is delayed by delayFrames(), the
    // lookahead and the meter's own wait for the samples after a peak.
    MixLimiter(int channels, int lookAheadFrames, int releaseFrames);

    // Limits `frames` frames of interleaved samples in place.
    void process(float* samples, int frames);
    float gain() const { return smoothed_; }
    int channels() const { return channels_; }
    int delayFrames() const { return lookAhead_ + TruePeakMeter::kLatency; }

private:
    float windowMinimum() const;
    void holdGain(float required);
    void delayAndScale(float* frame);

    int channels_;
    int lookAhead_;
    float release_;
    TruePeakMeter meter_;
    std::vector<float> delay_;  // delayFrames() frames of input not yet written out
    size_t delayPosition_ = 0;
    std::vector<float> required_;  // the gain each of the last lookahead + 1 frames needs
    size_t requiredPosition_ = 0;
    std::vector<float> held_;  // the last lookAhead_ held gains, averaged for the output
    size_t heldPosition_ = 0;
    float heldGain_ = 1.0f;
    double heldSum_;
    float smoothed_ = 1.0f;
};

}  // namespace vantrell
