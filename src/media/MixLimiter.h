#pragma once

#include <cstddef>
#include <vector>

namespace vantrell {

// The last stage of the sound mix. Voices are summed in floating point, where a busy battle
// can add up past full scale; this brings such peaks under a ceiling just below full scale
// and leaves quieter mixes untouched. It looks a short way ahead, so the gain is already
// down when a peak arrives (no clipped sample, no hard edge), and recovers slowly after.
class MixLimiter {
public:
    static constexpr float kCeiling = 0.89f;  // about -1 dB below full scale

    // channels: interleaved channels per frame; lookAheadFrames also delays the output.
    MixLimiter(int channels, int lookAheadFrames, int releaseFrames);

    // Limits `frames` frames of interleaved samples in place.
    void process(float* samples, int frames);
    float gain() const { return smoothed_; }
    int channels() const { return channels_; }

private:
    float requiredGain(const float* frame) const;
    float windowMinimum() const;

    int channels_;
    int lookAhead_;
    float release_;
    std::vector<float> delay_;     // lookAhead_ frames of input not yet written out
    std::vector<float> required_;  // the gain each of the last lookahead + 1 frames needs
    std::size_t requiredPosition_ = 0;
    std::vector<float> held_;  // the last lookAhead_ held gains, averaged for the output
    int position_ = 0;
    float heldGain_ = 1.0f;
    double heldSum_;
    float smoothed_ = 1.0f;
};

}  // namespace vantrell
