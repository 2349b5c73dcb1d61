/*
 * Synthesises the game's sound effects and loops sample by sample at 22050 Hz and writes each one
 * as a named WAV through Output. The generators combine phase-accumulated oscillators, seeded
 * noise and resonant state-variable filters, shaped by attack/decay envelopes. One-shot sounds end
 * in finish, which normalises the peak and fades the edges. Loops either repeat exactly by
 * construction or are cross-faded by loopSeamless and then scaled to a peak of 0.7. forgeSounds
 * passes each generator its own fixed seed.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "Forges.h"
#include "Output.h"
#include "Paint.h"

namespace forge {

namespace {

// Every conversion between seconds and sample indices uses this rate, and forgeSounds passes the
// same value to each WAV.
constexpr int kRate = 22050;
constexpr double kTau = 2 * kPi;

using Signal = std::vector<float>;

// The length truncates seconds × kRate. Example: 0.16 s gives 3528 samples.
Signal silence(double seconds) { return Signal(static_cast<size_t>(seconds * kRate), 0.0f); }

// White noise from the forge's own hash, so every run gives the same samples.
class Noise {
public:
    explicit Noise(uint32_t seed) : rng_(seed) {}
    double next() { return rng_.unit() * 2 - 1; }

private:
    Rng rng_;
};

// Two-pole resonant band-pass (state-variable filter); cutoff may change per sample.
class Svf {
public:
    double low = 0, band = 0;
    // Chamberlin-form update. The cutoff is clamped to 0.2 × rate (4410 Hz), which caps the
    // coefficient at about 1.18. Example: 140 Hz gives f ≈ 0.040. The step returns the band-pass
    // output, while low stays readable as the low-pass output.
    double step(double in, double cutoff, double q) {
        const double f = 2 * std::sin(kPi * std::min(cutoff, kRate * 0.2) / kRate);
        low += f * band;
        const double high = in - low - band / q;
        band += f * high;
        return band;
    }
};

// Rises linearly from 0 to 1 over attack, then decays exponentially with time constant decay. The
// two pieces meet at 1 when t equals attack.
double env(double t, double attack, double decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Normalises to a common peak and softens the first and last milliseconds so no sound
// starts or ends with a click.
Signal finish(Signal s, double peak = 0.85) {
    // Starting at 1e-6 keeps peak / m finite for an all-zero signal.
    float m = 1e-6f;
    for (float v : s) m = std::max(m, std::abs(v));
    // The fade is 110 samples (about 5 ms) or a quarter of the signal if that is shorter. Below 4
    // samples it is 0, and neither fade branch runs.
    const size_t fade = std::min<size_t>(s.size() / 4, kRate / 200);
    for (size_t i = 0; i < s.size(); ++i) {
        float k = static_cast<float>(peak / m);
        if (i < fade) k *= static_cast<float>(i) / fade;
        // Reaches exactly zero on the last sample, as the fade-in does on the first.
        if (i + fade >= s.size()) k *= static_cast<float>(s.size() - 1 - i) / fade;
        s[i] *= k;
    }
    return s;
}

// Makes a loop seamless: the tail beyond `length` is cross-faded into the start.
Signal loopSeamless(const Signal& s, double length, double overlap) {
    // s must hold at least n + f samples, which callers ensure by synthesising length + overlap.
    // Output sample 0 equals s[n], the sample that followed s[n−1] in the raw signal, so the wrap
    // from the end back to the start continues the raw signal.
    const size_t n = static_cast<size_t>(length * kRate), f = static_cast<size_t>(overlap * kRate);
    Signal out(s.begin(), s.begin() + n);
    for (size_t i = 0; i < f; ++i) {
        const double k = static_cast<double>(i) / f;
        const double a = std::sin(k * kPi / 2), b = std::cos(k * kPi / 2);  // equal power
        out[i] = static_cast<float>(s[i] * a + s[n + i] * b);
    }
    return out;
}

// The frequency glides exponentially from f0 toward f1. Example: laser1 with 1700 → 380 ends near
// 404 Hz, since e^−4 ≈ 0.018. It adds 35 Hz vibrato of 5% of f0 times vibrato, a sawtooth buzz,
// and a second sine at 1.503 × f.
Signal zap(double seconds, double f0, double f1, double buzz, double vibrato, uint32_t seed) {
    Signal s = silence(seconds);
    Noise n(seed);
    double phase = 0, phase2 = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate, u = t / seconds;
        const double f = f1 + (f0 - f1) * std::exp(-u * 4) + vibrato * std::sin(kTau * 35 * t) * f0 * 0.05;
        // Accumulating phase keeps the waveform continuous while the frequency changes. Using
        // sin(τft) would jump.
        phase += kTau * f / kRate;
        phase2 += kTau * f * 1.503 / kRate;
        const double tone = std::sin(phase) + buzz * (std::fmod(phase / kTau, 1.0) * 2 - 1) * 0.6 + 0.3 * std::sin(phase2);
        s[i] = static_cast<float>((tone + n.next() * 0.08) * env(t, 0.003, seconds * 0.35));
    }
    return finish(s);
}

// Two noise bands follow a sweep that rises over the first 62.5% of the sound, while the (1 −
// 0.6u) factor pulls it back down. Example: missile1 at u = 0.625 sits at 500 + 1900 × 0.625 ≈
// 1688 Hz. The second band, at 0.35 × sweep, is weighted by rumble.
Signal whoosh(double seconds, double fLow, double fHigh, double rumble, uint32_t seed) {
    Signal s = silence(seconds);
    Noise n(seed);
    Svf a, b;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate, u = t / seconds;
        const double sweep = fLow + (fHigh - fLow) * std::sin(std::min(1.0, u * 1.6) * kPi / 2) * (1 - u * 0.6);
        const double x = n.next();
        const double v = a.step(x, sweep, 2.5) * 0.8 + b.step(x, sweep * 0.35, 1.2) * rumble;
        s[i] = static_cast<float>(v * env(t, 0.04, seconds * 0.4));
    }
    return finish(s);
}

// Noise goes through two cascaded filters read at their low outputs, with a cutoff that falls from
// 120 + 3000 × brightness toward 120 Hz. A sine sub drops from thump toward half of thump. Sparse
// crackles become less likely and quieter over time.
Signal boom(double seconds, double thump, double brightness, uint32_t seed) {
    Signal s = silence(seconds);
    Noise n(seed);
    Svf lp1, lp2;
    double phase = 0;
    Rng crackle(seed + 1);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double cutoff = 120 + brightness * 3000 * std::exp(-t * 5);
        const double x = n.next();
        lp1.step(x, cutoff, 0.7);
        // The second filter takes the first filter's low output, so the two stages act as a
        // steeper low-pass.
        lp2.step(lp1.low, cutoff, 0.7);
        const double body = lp2.low * 3.0 * env(t, 0.005, seconds * 0.3);
        phase += kTau * (thump * (0.5 + 0.5 * std::exp(-t * 6))) / kRate;
        const double sub = std::sin(phase) * env(t, 0.004, 0.25) * 0.9;
        const double crack = (crackle.unit() > 0.9992 - 0.002 * std::exp(-t * 3)) ? crackle.range(-0.6, 0.6) * std::exp(-t * 2) : 0;
        s[i] = static_cast<float>(body + sub + crack);
    }
    return finish(s);
}

Signal clank(double seconds, std::vector<double> partials, double noiseAmount, double decay, uint32_t seed) {
    Signal s = silence(seconds);
    Noise n(seed);
    Svf hp;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0;
        // Partial k has amplitude 1/(1 + 0.4k) and time constant decay/(1 + 0.5k), so higher
        // partials are quieter and die sooner. Example: decay 0.06 and k = 2 give amplitude 0.56
        // and 30 ms.
        for (size_t k = 0; k < partials.size(); ++k) v += std::sin(kTau * partials[k] * t) * std::exp(-t / (decay / (1 + k * 0.5))) / (1 + k * 0.4);
        // A burst of noise at the 2500 Hz band decays at 40 per second for the strike.
        v += hp.step(n.next(), 2500, 0.8) * noiseAmount * std::exp(-t * 40);
        s[i] = static_cast<float>(v * env(t, 0.001, seconds));
    }
    return finish(s);
}

// A linear glide from f0 to f1, with an amplitude wobble at 40 Hz between 0.2 and 1. It adds
// narrow-band noise at 2.2 × f, which Svf caps at 4410 Hz. The peak is 0.75.
Signal shieldHit(double seconds, double f0, double f1, uint32_t seed) {
    Signal s = silence(seconds);
    Noise n(seed);
    Svf bp;
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate, u = t / seconds;
        const double f = f0 + (f1 - f0) * u;
        phase += kTau * f / kRate;
        const double shimmer = bp.step(n.next(), f * 2.2, 6) * 1.5;
        const double tone = std::sin(phase) * (0.6 + 0.4 * std::sin(kTau * 40 * t));
        s[i] = static_cast<float>((tone + shimmer) * env(t, 0.002, seconds * 0.3));
    }
    return finish(s, 0.75);
}

// Synthesises 9.5 s and keeps an 8 s loop with a 1.5 s cross-fade. The loop is scaled to 0.7 here
// instead of going through finish, whose edge fades would pull both ends of the loop to zero.
Signal windLoop(uint32_t seed) {
    const double length = 8, overlap = 1.5;
    Signal raw = silence(length + overlap);
    Noise n(seed);
    Svf a, b;
    for (size_t i = 0; i < raw.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double gust = 0.55 + 0.3 * std::sin(kTau * t / 4.0) + 0.15 * std::sin(kTau * t / 1.7 + 1);
        const double x = n.next();
        raw[i] = static_cast<float>((a.step(x, 380 + 260 * gust, 3) * 0.7 + b.step(x, 900 + 500 * gust, 5) * 0.25) * gust);
    }
    Signal loop = loopSeamless(raw, length, overlap);
    float m = 1e-6f;
    for (float v : loop) m = std::max(m, std::abs(v));
    for (float& v : loop) v *= 0.7f / m;
    return loop;
}

// Every partial and modulation repeats a whole number of times per loop, so the last sample
// runs straight into the first.
Signal humLoop() {
    // 2 s at 22050 Hz is 44100 samples. At 55 Hz that is 110 whole cycles, and 220.5 Hz and 440.5
    // Hz complete 441 and 881. The signal skips finish because no fade is wanted at the seam.
    const double length = 2.0;
    Signal s = silence(length);
    const double partials[][2] = {{55, 1.0}, {110, 0.6}, {165, 0.35}, {220.5, 0.25}, {330, 0.15}, {440.5, 0.08}};
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0;
        for (const auto& p : partials) v += std::sin(kTau * p[0] * t) * p[1];
        const double throb = 0.75 + 0.25 * std::sin(kTau * 3.0 * t);  // three beats per loop
        s[i] = static_cast<float>(v * throb * 0.45);
    }
    return s;
}

// The engine's burn: a low roar of filtered noise over a throbbing drive tone, looped
// seamlessly (the tone's partials repeat a whole number of times per loop).
Signal engineLoop(uint32_t seed) {
    // The noise does not repeat, so loopSeamless cross-fades its last 0.5 s into the start. The
    // 46, 92 and 138 Hz drive tones complete 92, 184 and 276 cycles in the 2 s.
    const double length = 2.0, overlap = 0.5;
    Signal raw = silence(length + overlap);
    Noise n(seed);
    Svf roar, hiss;
    for (size_t i = 0; i < raw.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double x = n.next();
        const double noise = roar.step(x, 140, 1.2) * 0.9 + hiss.step(x, 1400, 0.8) * 0.12;
        const double drive =
            std::sin(kTau * 46 * t) * 0.5 + std::sin(kTau * 92 * t) * 0.25 + std::sin(kTau * 138 * t) * 0.12;
        const double flutter = 0.85 + 0.15 * std::sin(kTau * 6.0 * t);  // twelve beats per loop
        raw[i] = static_cast<float>((noise + drive * 0.35) * flutter);
    }
    Signal loop = loopSeamless(raw, length, overlap);
    float m = 1e-6f;
    for (float v : loop) m = std::max(m, std::abs(v));
    for (float& v : loop) v *= 0.7f / m;
    return loop;
}

Signal spaceNoise(int kind, uint32_t seed) {
    // Kind 0 lasts 3 s, kind 1 lasts 4 s, and any other kind is the 2.5 s creak.
    const double seconds = kind == 0 ? 3.0 : kind == 1 ? 4.0 : 2.5;
    Signal s = silence(seconds);
    Noise n(seed);
    Svf f;
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate, u = t / seconds;
        double v = 0;
        if (kind == 0) {  // a distant warbling signal
            phase += kTau * (620 + 180 * std::sin(kTau * 2.2 * t) + 300 * u) / kRate;
            // sin(πu) rises from zero and returns to zero at the end, so every kind fades in and
            // out.
            v = std::sin(phase) * std::sin(kPi * u);
        } else if (kind == 1) {  // a deep drone with sparkles
            phase += kTau * (48 + 6 * std::sin(kTau * 0.3 * t)) / kRate;
            v = (std::sin(phase) + 0.5 * std::sin(phase * 2.01)) * std::sin(kPi * u) + f.step(n.next(), 4200, 12) * 0.6 * std::sin(kPi * u);
        } else {  // hull creak
            phase += kTau * (90 + 40 * std::sin(kTau * 0.8 * t)) / kRate;
            const double saw = std::fmod(phase / kTau, 1.0) * 2 - 1;
            v = f.step(saw + n.next() * 0.2, 700 + 300 * std::sin(kTau * 1.3 * t), 8) * std::sin(kPi * u);
        }
        s[i] = static_cast<float>(v);
    }
    return finish(s, 0.7);
}

Signal bark(uint32_t seed) {
    Signal s = silence(0.75);
    Noise n(seed);
    Svf f1, f2;
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Two barks start at 0 and 0.32 s and last 0.2 s each. The windows do not overlap, so each
        // sample is written by at most one bark, and the phase and filter state carry over from
        // the first bark to the second.
        for (double start : {0.0, 0.32}) {
            const double u = t - start;
            if (u < 0 || u > 0.2) continue;
            // The pitch starts at 780 Hz and decays toward 260 Hz.
            const double pitch = 520 * std::exp(-u * 4) + 260;
            phase += kTau * pitch / kRate;
            const double source = (std::fmod(phase / kTau, 1.0) * 2 - 1) + n.next() * 0.5;
            const double v = f1.step(source, 700, 3) + f2.step(source, 1600, 4) * 0.6;
            s[i] = static_cast<float>(v * env(u, 0.008, 0.06));
        }
    }
    return finish(s);
}

Signal cashRegister(uint32_t seed) {
    Signal s = silence(1.1);
    Noise n(seed);
    Svf f;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // For 0.25 s the drawer rattle pulses at 25 Hz, full for 10 ms of every 40 ms and 0.2
        // otherwise, while fading linearly to zero.
        double v = 0;
        // Drawer rattle, then the bell.
        if (t < 0.25) v += f.step(n.next(), 3000, 2) * (std::fmod(t, 0.04) < 0.01 ? 1.0 : 0.2) * (1 - t / 0.25);
        // The bell starts at 0.18 s, overlapping the last 70 ms of the rattle, and its three sines
        // decay at 4 per second.
        const double u = t - 0.18;
        if (u > 0) v += (std::sin(kTau * 2093 * u) + 0.5 * std::sin(kTau * 2637 * u) + 0.3 * std::sin(kTau * 5230 * u)) * std::exp(-u * 4);
        s[i] = static_cast<float>(v);
    }
    return finish(s);
}

Signal click(double seconds, double pitch, double noiseAmount, uint32_t seed) {
    Signal s = silence(seconds);
    Noise n(seed);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // A time constant of 1/160 s, about 6 ms, makes this a short tick. The peak is 0.6.
        s[i] = static_cast<float>((std::sin(kTau * pitch * t) + n.next() * noiseAmount) * std::exp(-t * 160));
    }
    return finish(s, 0.6);
}

}  // namespace

// Each sound gets its own seed, so variants with equal parameters still differ, and all are
// written at kRate.
void forgeSounds(Output& out) {
    out.wav("laser1.wav", zap(0.16, 1700, 380, 1.0, 0, 1), kRate);
    out.wav("laser2.wav", zap(0.22, 2400, 700, 0.3, 0, 2), kRate);
    out.wav("laser3.wav", zap(0.26, 1500, 500, 0.6, 1.0, 3), kRate);
    out.wav("laser4.wav", zap(0.34, 900, 140, 0.9, 0.5, 4), kRate);
    out.wav("missile1.wav", whoosh(0.7, 500, 2400, 0.6, 5), kRate);
    out.wav("missile2.wav", whoosh(0.9, 300, 1500, 1.0, 6), kRate);
    out.wav("missile3.wav", whoosh(0.8, 700, 3200, 0.5, 7), kRate);
    out.wav("missile4.wav", whoosh(1.1, 200, 1100, 1.2, 8), kRate);
    out.wav("explosion1.wav", boom(1.6, 70, 1.0, 9), kRate);
    out.wav("explosion2.wav", boom(2.3, 50, 0.7, 10), kRate);
    out.wav("lighthullimpact1.wav", clank(0.25, {620, 1180, 1730}, 0.6, 0.06, 11), kRate);
    out.wav("lighthullimpact2.wav", clank(0.25, {540, 1310, 2010}, 0.7, 0.05, 12), kRate);
    out.wav("lighthullimpact3.wav", clank(0.28, {700, 1050, 1890}, 0.5, 0.07, 13), kRate);
    out.wav("lightshieldimpact1.wav", shieldHit(0.28, 900, 1800, 14), kRate);
    out.wav("lightshieldimpact2.wav", shieldHit(0.3, 1100, 2200, 15), kRate);
    out.wav("lightshieldimpact3.wav", shieldHit(0.26, 800, 1500, 16), kRate);
    out.wav("heavyhullimpact1.wav", clank(0.6, {180, 410, 730, 1160}, 1.0, 0.15, 17), kRate);
    out.wav("heavyhullimpact2.wav", clank(0.7, {150, 380, 690, 1020}, 1.2, 0.18, 18), kRate);
    out.wav("heavyshieldimpact1.wav", shieldHit(0.6, 300, 900, 19), kRate);
    out.wav("heavyshieldimpact2.wav", shieldHit(0.7, 250, 700, 20), kRate);
    out.wav("spacewind.wav", windLoop(21), kRate);
    out.wav("quantumloop.wav", humLoop(), kRate);
    out.wav("engine.wav", engineLoop(29), kRate);
    out.wav("spacesound1.wav", spaceNoise(0, 22), kRate);
    out.wav("spacesound3.wav", spaceNoise(1, 23), kRate);
    out.wav("spacesound6.wav", spaceNoise(2, 24), kRate);
    out.wav("dogbark.wav", bark(25), kRate);
    out.wav("caching.wav", cashRegister(26), kRate);
    out.wav("buttonclick.wav", click(0.04, 1800, 0.5, 27), kRate);
    out.wav("buttonover.wav", click(0.03, 2600, 0.2, 28), kRate);
}

}  // namespace forge
