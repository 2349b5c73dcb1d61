#pragma once

#include <array>
#include <vector>

namespace vantrell {

// Estimates the true peak of a stream of interleaved frames: the highest level the smooth
// wave between the samples reaches. A later stage that rebuilds that wave (a resampler, the
// sound card's converter) can push it past every sample; a sine a quarter of the sample rate
// high can peak 3 dB over its samples. The wave is rebuilt four times finer than the samples
// with a windowed-sinc interpolator, channel by channel. A frame's estimate covers the
// stretches on both sides of it, so it comes kLatency frames after the frame.
class TruePeakMeter {
public:
    static constexpr int kTapsPerSide = 8;
    static constexpr int kLatency = kTapsPerSide;

    explicit TruePeakMeter(int channels);

    // Takes the next frame; answers the true peak around the frame kLatency frames back.
    float push(const float* frame);

private:
    static constexpr int kPhases = 3;  // a quarter, half and three quarters of the way
    static constexpr int kSpan = 2 * kTapsPerSide;

    float stretchPeak(int channel) const;

    int channels_;
    std::vector<float> history_;  // per channel, the last kSpan samples, oldest first
    std::array<std::array<float, kSpan>, kPhases> kernels_{};
    float lastStretch_ = 0.0f;
};

}  // namespace vantrell
