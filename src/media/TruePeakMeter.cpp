#include "media/TruePeakMeter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantrell {

// Each phase's kernel sums to one, so a steady level passes at its own height.
TruePeakMeter::TruePeakMeter(int channels)
    : channels_(std::max(1, channels)), history_(static_cast<size_t>(channels_) * kSpan, 0.0f) {
    for (int p = 0; p < kPhases; ++p) {
        const double offset = (p + 1) / 4.0;
        double sum = 0.0;
        for (int t = 0; t < kSpan; ++t) {
            const double x = (t - (kTapsPerSide - 1)) - offset;
            const double sinc = std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            const double hann = 0.5 * (1.0 + std::cos(std::numbers::pi * x / kTapsPerSide));
            kernels_[p][t] = static_cast<float>(sinc * hann);
            sum += sinc * hann;
        }
        for (float& k : kernels_[p]) k = static_cast<float>(k / sum);
    }
}

// The stretch from the sample kLatency frames back to the next one: both samples and the
// wave rebuilt between them.
float TruePeakMeter::stretchPeak(int channel) const {
    const float* h = history_.data() + static_cast<size_t>(channel) * kSpan;
    float peak = std::max(std::fabs(h[kTapsPerSide - 1]), std::fabs(h[kTapsPerSide]));
    for (const auto& kernel : kernels_) {
        float v = 0.0f;
        for (int t = 0; t < kSpan; ++t) v += h[t] * kernel[t];
        peak = std::max(peak, std::fabs(v));
    }
    return peak;
}

float TruePeakMeter::push(const float* frame) {
    float stretch = 0.0f;
    for (int c = 0; c < channels_; ++c) {
        float* h = history_.data() + static_cast<size_t>(c) * kSpan;
        std::copy(h + 1, h + kSpan, h);
        h[kSpan - 1] = frame[c];
        stretch = std::max(stretch, stretchPeak(c));
    }
    const float around = std::max(stretch, lastStretch_);
    lastStretch_ = stretch;
    return around;
}

}  // namespace vantrell
