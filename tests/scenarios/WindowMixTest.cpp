#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "media/MixLimiter.h"
#include "support/TruePeak.h"
#include "support/VirtualDisplay.h"

namespace vantrell::scenario {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// The wind plays at the ambience volume a new pilot starts with.
constexpr double kWindGain = 0.5;

// Interleaved stereo floats.
using Sound = std::vector<float>;

// The real window's sound as the sound device receives it: the game in a window on a virtual
// X display, its sound taken down by the media library's disk audio driver (interleaved
// stereo floats, 44100 frames a second, at the pace a sound card takes them). A window
// cannot be clicked by a script, so the pilot has read the welcome message first, in a
// headless run.
class WindowMix : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        std::ofstream(out / "ready.script")
            << "1 set-state 0\n3 mouse-move 400 376\n4 button-down left\n5 button-up left\n8 save\n9 quit\n";
        ASSERT_EQ(run("--script " + (out / "ready.script").string()), 0) << read(out / "stderr");
    }

    Sound record(const std::string& script) {
        std::ofstream(out / "window.script") << script;
        const fs::path sound = out / "sound.raw";
        const std::string command =
            test_support::onVirtualDisplay(1024, 768) +
            "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + sound.string() + " " + VANTRELL_GAME_PATH +
            " --windowed --seed 7 --user-dir " + (out / "user").string() + " --script " +
            (out / "window.script").string() + " >" + (out / "window.log").string() + " 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << read(out / "window.log");
        std::ifstream in(sound, std::ios::binary);
        Sound all;
        float sample = 0;
        while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) all.push_back(sample);
        // The device goes on taking silence while the game shuts down, and longer the busier
        // the machine: that tail is no longer the flight.
        while (all.size() >= kChannels && all[all.size() - 1] == 0.0f && all[all.size() - 2] == 0.0f)
            all.resize(all.size() - kChannels);
        return all;
    }

    static float samplePeak(const Sound& s) {
        float m = 0;
        for (float v : s) m = std::max(m, std::fabs(v));
        return m;
    }
};

// The game's wind as the mixer plays it: converted to the device's format by the media
// library, as the mixer converts it when it loads the sound.
Sound forgedWind() {
    const std::string path = std::string(VANTRELL_APP_DIR) + "/data/sounds/spacewind.wav";
    SDL_AudioSpec loaded;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &loaded, &buffer, &bytes)) return {};
    SDL_AudioCVT cvt;
    SDL_BuildAudioCVT(&cvt, loaded.format, loaded.channels, loaded.freq, AUDIO_F32SYS, kChannels, kRate);
    std::vector<Uint8> work(static_cast<size_t>(bytes) * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::copy(buffer, buffer + bytes, work.begin());
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return {};
    const auto* floats = reinterpret_cast<const float*>(work.data());
    return Sound(floats, floats + (cvt.needed ? cvt.len_cvt : cvt.len) / sizeof(float));
}

// Where in the recording (in frames) the looped wind starts: the offset whose stretch of one
// second, a second into the wind, best matches the wind's own.
size_t windStart(const Sound& recording, const Sound& wind) {
    const size_t frames = recording.size() / kChannels;
    const size_t windFrames = wind.size() / kChannels;
    const size_t into = kRate;
    auto match = [&](size_t start, size_t step) {
        double product = 0, energy = 0;
        for (size_t j = 0; j < kRate && start + into + j < frames; j += step) {
            const double w = wind[((into + j) % windFrames) * kChannels];
            product += recording[(start + into + j) * kChannels] * w;
            energy += recording[(start + into + j) * kChannels] * recording[(start + into + j) * kChannels];
        }
        return energy > 0 ? product / std::sqrt(energy) : 0.0;
    };
    size_t best = 0;
    double bestMatch = -1;
    for (size_t start = 0; start + 2 * kRate < frames && start < 3 * kRate; start += 4) {
        if (const double m = match(start, 16); m > bestMatch) bestMatch = m, best = start;
    }
    const size_t coarse = best;
    bestMatch = -1;
    for (size_t start = coarse > 8 ? coarse - 8 : 0; start <= coarse + 8; ++start) {
        if (const double m = match(start, 1); m > bestMatch) bestMatch = m, best = start;
    }
    return best;
}

// The loudest battle a script can set up round the player's ship, in waves: destroyers, gun
// boats, fighters and pirates of every government, and monsters, within 200 pixels, fighting
// each other and the player. The player, who cannot steer a window from a script, may die;
// each wave starts by flying again.
std::string battleScript() {
    const int templates[] = {26, 33, 40, 24, 31, 38, 22, 29, 36, 12, 13, 18, 7, 59};
    std::string script;
    for (int wave = 0; wave < 8; ++wave) {
        const int frame = 1 + 60 * wave;
        script += std::to_string(frame) + " set-state 0\n" + std::to_string(frame) + " place 0 0 0\n";
        for (int i = 0; i < 14; ++i) {
            const double angle = (wave * 14 + i) * 2.39996;
            const double r = 60.0 + 10.0 * i;
            script += std::to_string(frame) + " spawn " + std::to_string(templates[i]) + " " +
                      std::to_string(static_cast<int>(r * std::cos(angle))) + " " +
                      std::to_string(static_cast<int>(r * std::sin(angle))) + "\n";
        }
    }
    return script + "480 quit\n";
}

// Everything the device receives stays under the ceiling, the wave between the samples
// included, however many ships fight round the player.
TEST_F(WindowMix, TheLoudestBattleStaysUnderTheCeilingBetweenTheSamplesToo) {
    const Sound battle = record(battleScript());
    ASSERT_GT(battle.size(), static_cast<size_t>(2 * kRate * kChannels)) << "seconds of sound at least";
    EXPECT_GT(samplePeak(battle), MixLimiter::kCeiling * 0.95f)
        << "the battle should be loud enough to limit";
    EXPECT_LE(samplePeak(battle), MixLimiter::kCeiling);
    for (int channel = 0; channel < kChannels; ++channel)
        EXPECT_LE(test_support::truePeak(battle, kChannels, channel), MixLimiter::kCeiling * 1.005f)
            << channel;
}

// Alone far out in space the player hears the wind, and nothing loud enough for the limiter
// to touch: wherever nothing else sounds, what the device receives is the forged wind at its
// volume, exactly, neither turned down nor pumping.
TEST_F(WindowMix, AQuietFlightKeepsTheWindAtItsOwnLevel) {
    const Sound wind = forgedWind();
    ASSERT_FALSE(wind.empty()) << SDL_GetError();
    const Sound quiet = record("1 set-state 0\n1 place 15000 15000 0\n300 quit\n");
    const size_t frames = quiet.size() / kChannels;
    ASSERT_GT(frames, static_cast<size_t>(3 * kRate)) << "seconds of sound at least";
    EXPECT_LT(samplePeak(quiet), MixLimiter::kCeiling);
    const size_t start = windStart(quiet, wind);
    const size_t windFrames = wind.size() / kChannels;
    // In windows of 50 ms after the wind has swelled in (a last one may be cut short by the
    // end of the run): the gain that best maps the wind onto the recording, where the
    // recording is nothing but the wind.
    constexpr size_t kWindow = kRate / 20;
    int clean = 0;
    for (size_t w = start + kRate / 10; w + 2 * kWindow < frames; w += kWindow) {
        double product = 0, windEnergy = 0, energy = 0;
        for (size_t j = w; j < w + kWindow; ++j) {
            for (size_t c = 0; c < kChannels; ++c) {
                const double expected = kWindGain * wind[((j - start) % windFrames) * kChannels + c];
                const double got = quiet[j * kChannels + c];
                product += got * expected;
                windEnergy += expected * expected;
                energy += got * got;
            }
        }
        const double gain = product / windEnergy;
        const double residual = energy - product * product / windEnergy;
        if (residual > 1e-4 * energy) continue;  // a space noise sounds here too
        ++clean;
        EXPECT_NEAR(gain, 1.0, 1e-3) << "at " << static_cast<double>(w) / kRate << " s";
    }
    EXPECT_GT(clean, 20) << "the wind should sound alone most of the time";
}

}  // namespace
}  // namespace vantrell::scenario
