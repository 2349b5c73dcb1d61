#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "media/MixLimiter.h"
#include "media/VoiceGain.h"
#include "support/TruePeak.h"

namespace vantrell {
namespace {

constexpr int kRate = 44100;
constexpr int kLookAhead = 66;

// Interleaved stereo: a tone of the given amplitude, with an optional burst of extra
// loudness between two frames (a crowd of voices arriving within five milliseconds).
std::vector<float> stereoTone(int frames, float amplitude, int burstFrom = 0, int burstTo = 0,
                              float burst = 0) {
    std::vector<float> s(static_cast<size_t>(frames) * 2);
    const int onset = kRate / 200;
    for (int f = 0; f < frames; ++f) {
        const float swell =
            std::clamp(static_cast<float>(std::min(f - burstFrom, burstTo - f)) / onset, 0.0f, 1.0f);
        const float a = amplitude + burst * swell;
        const float v = a * static_cast<float>(std::sin(f * 2 * 3.14159265 * 220.0 / kRate));
        s[static_cast<size_t>(f) * 2] = v;
        s[static_cast<size_t>(f) * 2 + 1] = -v;
    }
    return s;
}

float peak(const std::vector<float>& s) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    return m;
}

float largestStep(const std::vector<float>& s) {
    float m = 0;
    for (size_t i = 2; i < s.size(); ++i) m = std::max(m, std::fabs(s[i] - s[i - 2]));
    return m;
}

TEST(MixLimiter, PassesAQuietMixUnchangedOnlyDelayed) {
    MixLimiter limiter(2, kLookAhead, kRate / 10);
    const std::vector<float> in = stereoTone(4000, 0.7f);
    std::vector<float> out = in;
    limiter.process(out.data(), 1000);  // in blocks, as the mixer hands them over
    limiter.process(out.data() + 2000, 3000);
    const size_t delay = static_cast<size_t>(limiter.delayFrames()) * 2;
    for (size_t i = delay; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], in[i - delay]) << i;
}

// Tones whose samples all stay under the ceiling while the wave between them rises over it:
// a quarter of the sample rate with its crests halfway between samples, a third of it with
// one crest between two. Whatever rebuilds the wave later, it stays under the ceiling; a
// limiter that looked at the samples alone would let both pass untouched.
TEST(MixLimiter, HoldsTheWaveBetweenTheSamplesUnderTheCeilingToo) {
    const struct {
        double cycleFrames, phase, amplitude;
    } cases[] = {{4.0, 0.25 * 3.14159265, 1.2}, {3.0, 0.0, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cycleFrames);
        std::vector<float> s(static_cast<size_t>(kRate) * 2);
        for (size_t f = 0; f < s.size() / 2; ++f) {
            const float v =
                static_cast<float>(c.amplitude * std::sin(2 * 3.14159265 * f / c.cycleFrames + c.phase));
            s[f * 2] = v;
            s[f * 2 + 1] = -v;
        }
        ASSERT_LT(peak(s), MixLimiter::kCeiling) << "every sample is under the ceiling";
        ASSERT_GT(test_support::truePeak(s, 2, 0), MixLimiter::kCeiling * 1.1f) << "the wave is not";
        MixLimiter limiter(2, kLookAhead, kRate / 10);
        limiter.process(s.data(), kRate);
        const std::vector<float> settled(s.begin() + kRate / 10 * 2, s.end());
        EXPECT_LE(test_support::truePeak(settled, 2, 0), MixLimiter::kCeiling * 1.005f);
        EXPECT_GT(test_support::truePeak(settled, 2, 0), MixLimiter::kCeiling * 0.95f)
            << "limited, not silenced";
    }
}

// Explosions and engines are noise, much of it close to half the sample rate, where a short
// interpolator cannot rebuild the wave: loud noise, plain and tilted towards the top of the
// range, comes out under the ceiling between the samples as well, yet still loud.
TEST(MixLimiter, HoldsLoudNoiseUnderTheCeilingBetweenTheSamples) {
    for (const bool tiltedUp : {false, true}) {
        SCOPED_TRACE(tiltedUp ? "tilted towards half the sample rate" : "plain");
        std::mt19937 random(11);
        std::normal_distribution<float> noise(0.0f, 1.2f);
        std::vector<float> s(static_cast<size_t>(kRate) * 2);
        float previous[2] = {0.0f, 0.0f};
        for (size_t i = 0; i < s.size(); ++i) {
            const float n = noise(random);
            s[i] = tiltedUp ? n - previous[i % 2] : n;
            previous[i % 2] = n;
        }
        MixLimiter limiter(2, kLookAhead, kRate / 10);
        limiter.process(s.data(), kRate);
        for (int channel = 0; channel < 2; ++channel) {
            EXPECT_LE(test_support::truePeak(s, 2, channel), MixLimiter::kCeiling * 1.005f) << channel;
            EXPECT_GT(peak(s), MixLimiter::kCeiling * 0.9f) << "limited, not silenced";
        }
    }
}

// Voices summed past full scale come out under the ceiling, smoothly, and loud; once the
// crowd has gone the level recovers.
TEST(MixLimiter, HoldsABurstPastFullScaleUnderTheCeilingAndRecovers) {
    const struct { float base, burst; } cases[] = {{0.3f, 0.9f}, {0.5f, 3.0f}, {0.0f, 12.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.burst);
        MixLimiter limiter(2, kLookAhead, kRate / 10);
        std::vector<float> s = stereoTone(kRate * 2, c.base, kRate / 4, kRate / 2, c.burst);
        limiter.process(s.data(), kRate * 2);
        EXPECT_LE(peak(s), MixLimiter::kCeiling);
        const std::vector<float> during(s.begin() + kRate / 4 * 2 + 2000, s.begin() + kRate / 2 * 2);
        EXPECT_GT(peak(during), MixLimiter::kCeiling * 0.9f) << "limited, not silenced";
        EXPECT_LT(largestStep(s), 0.12f) << "a hard edge in the gain";
        EXPECT_GT(limiter.gain(), 0.99f) << "still turned down long after the burst";
    }
}

TEST(VoiceGain, FadesLoopsInAndOutAndGlidesBetweenVolumes) {
    VoiceGain gain(kRate, 2);
    gain.setVolume(0.8f);
    gain.start(true);
    const int glide = static_cast<int>(VoiceGain::kGlideSeconds * kRate);
    std::vector<float> ones(static_cast<size_t>(glide) * 4, 1.0f);
    gain.apply(ones.data(), glide * 2);
    EXPECT_NEAR(ones[0], 0.0f, 1e-3f) << "starts from silence";
    EXPECT_NEAR(ones[static_cast<size_t>(glide / 2) * 2], 0.5f, 0.01f) << "silence to full takes one glide";
    EXPECT_FLOAT_EQ(ones.back(), 0.8f);
    EXPECT_LT(largestStep(ones), 2.0f / glide);

    std::vector<float> more(static_cast<size_t>(glide) * 4, 1.0f);
    gain.fadeOut();
    gain.apply(more.data(), glide * 2);
    EXPECT_GT(more[0], 0.75f) << "a stop is not a cut";
    EXPECT_FLOAT_EQ(more.back(), 0.0f);
    EXPECT_LT(largestStep(more), 2.0f / glide);

    VoiceGain shot(kRate, 1);
    shot.setVolume(0.5f);
    shot.start(false);
    std::vector<float> one(10, 1.0f);
    shot.apply(one.data(), 10);
    EXPECT_FLOAT_EQ(one[0], 0.5f) << "a one-shot starts at once, its attack intact";
}

}  // namespace
}  // namespace vantrell
