#pragma once

#include <array>
#include <vector>

namespace vantrell {

// Estimates the true peak of a stream of interleaved frames: the highest level the smooth
// wave between the samples reaches. A later stage that rebuilds that wave (a resampler, the
// sound card's converter) can push it past every sample; a sine a quarter of the sample rate
// high can peak 3 dB over its samples. The wave is rebuilt eight times finer than the samples
// with a windowed-sinc interpolator, channel by channel. The kernel is long because a short
// one cannot rebuild what lies near half the sample rate, where explosions and noise put much
// of their energy: with eight taps a side, loud noise read up to a fifth under its true peak.
// A frame's estimate covers the stretches on both sides of it, so it comes kLatency frames
// after the frame.
class TruePeakMeter {
public:
    static constexpr int kTapsPerSide = 32;
    static constexpr int kLatency = kTapsPerSide;
    static constexpr int kPhases = 7;  // an eighth, a quarter, ... seven eighths of the way
    // The most a true peak can lie above the estimate, as a fraction of it: halfway between
    // two rebuilt points, a sine just under half the sample rate rises 1 / cos(pi / 16) over
    // them.
    static constexpr float kWorstShortfall = 0.0196f;

    explicit TruePeakMeter(int channels);

    // Takes the next frame; answers the true peak around the frame kLatency frames back.
    float push(const float* frame);

private:
    static constexpr int kSpan = 2 * kTapsPerSide;
    static constexpr int kLanes = 8;  // the phases side by side, padded, so they compute together

    float stretchPeak(int channel) const;

    int channels_;
    // Per channel, the last kSpan samples twice over, so the newest kSpan always lie in one
    // run without shifting: the run starts at position_.
    std::vector<float> history_;
    int position_ = 0;
    std::array<std::array<float, kLanes>, kSpan> kernels_{};  // by tap, then phase
    float lastStretch_ = 0.0f;
};

}  // namespace vantrell
