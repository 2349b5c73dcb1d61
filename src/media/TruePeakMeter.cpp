#include "media/TruePeakMeter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantrell {

// Each phase's kernel sums to one, so a steady level passes at its own height. The padding
// lane stays zero and reads nothing.
TruePeakMeter::TruePeakMeter(int channels)
    : channels_(std::max(1, channels)), history_(static_cast<size_t>(channels_) * kSpan * 2, 0.0f) {
    for (int p = 0; p < kPhases; ++p) {
        const double offset = (p + 1) / static_cast<double>(kPhases + 1);
        double sum = 0.0;
        std::array<double, kSpan> kernel{};
        for (int t = 0; t < kSpan; ++t) {
            const double x = (t - (kTapsPerSide - 1)) - offset;
            const double sinc = std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            const double hann = 0.5 * (1.0 + std::cos(std::numbers::pi * x / kTapsPerSide));
            kernel[t] = sinc * hann;
            sum += kernel[t];
        }
        for (int t = 0; t < kSpan; ++t) kernels_[t][p] = static_cast<float>(kernel[t] / sum);
    }
}

// The stretch from the sample kLatency frames back to the next one: both samples and the
// wave rebuilt between them. The phases are summed tap by tap side by side, which the
// compiler turns into a few vector operations per tap.
float TruePeakMeter::stretchPeak(int channel) const {
    const float* h = history_.data() + static_cast<size_t>(channel) * kSpan * 2 + position_;
    std::array<float, kLanes> rebuilt{};
    for (int t = 0; t < kSpan; ++t) {
        for (int lane = 0; lane < kLanes; ++lane) rebuilt[lane] += h[t] * kernels_[t][lane];
    }
    float peak = std::max(std::fabs(h[kTapsPerSide - 1]), std::fabs(h[kTapsPerSide]));
    for (float v : rebuilt) peak = std::max(peak, std::fabs(v));
    return peak;
}

float TruePeakMeter::push(const float* frame) {
    // The newest sample goes in at the end of the run and also into its twin kSpan away, so
    // that every later run, wherever it starts, finds the samples before it in place.
    position_ = (position_ + 1) % kSpan;
    const int newest = position_ + kSpan - 1;
    const int twin = newest >= kSpan ? newest - kSpan : newest + kSpan;
    float stretch = 0.0f;
    for (int c = 0; c < channels_; ++c) {
        float* h = history_.data() + static_cast<size_t>(c) * kSpan * 2;
        h[newest] = frame[c];
        h[twin] = frame[c];
        stretch = std::max(stretch, stretchPeak(c));
    }
    const float around = std::max(stretch, lastStretch_);
    lastStretch_ = stretch;
    return around;
}

}  // namespace vantrell
