#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "media/GameRandom.h"
#include "media/MixLimiter.h"
#include "media/SdlKit.h"
#include "media/SoundSystem.h"

namespace vantrell {
namespace {

constexpr int kRate = 44100;
constexpr double kFrameSeconds = 1.0 / 60.0;

// The real kit with its real mixer, on the audio driver that writes the mix to a file
// (interleaved stereo floats) at the pace a sound card would take it, with the game's
// forged sounds.
class BattleMix : public ::testing::Test {
protected:
    void SetUp() override {
        file_ =
            std::filesystem::temp_directory_path() / ("vantrell-mix-" + std::to_string(::getpid()) + ".raw");
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        kit_ = std::make_unique<SdlKit>();
        if (!kit_->audioAvailable()) GTEST_SKIP() << "no file audio driver in this SDL";
        sound_ =
            std::make_unique<SoundSystem>(*kit_, std::string(VANTRELL_APP_DIR) + "/data/sounds/", random_);
        sound_->setListener(0, 0);
    }
    void TearDown() override { std::filesystem::remove(file_); }

    // Game frames at the pace of the game, so the mixer hears them as a player would. On a
    // busy machine the mixer's thread may fall behind the frames; each frame then also waits
    // until the mix has caught up with it, so the sound is never squeezed or cut short.
    void frames(
        int count, const std::function<void()>& each = [] {}) {
        for (int i = 0; i < count; ++i) {
            each();
            sound_->updateEffects();
            std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int>(kFrameSeconds * 1e6)));
            ++framesRun_;
            waitForTheMix();
        }
    }

    // Bounded so a stalled mixer ends in a failed check rather than a hung test.
    void waitForTheMix() const {
        constexpr std::uintmax_t kBytesPerSecond = kRate * 2 * sizeof(float);
        constexpr std::uintmax_t kOneBuffer = 1024 * 2 * sizeof(float);
        const auto due = static_cast<std::uintmax_t>(framesRun_ * kFrameSeconds * kBytesPerSecond);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (mixWritten() + kOneBuffer < due && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::uintmax_t mixWritten() const {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(file_, error);
        return error ? 0 : size;
    }

    // Closes the device (which finishes the file) and reads the mix back, one channel.
    std::vector<float> leftChannel() {
        sound_.reset();
        kit_.reset();
        std::ifstream in(file_, std::ios::binary);
        std::vector<float> all;
        float frame[2];
        while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) all.push_back(frame[0]);
        return all;
    }

    static float peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
        float m = 0;
        for (size_t i = from; i < std::min(to, s.size()); ++i) m = std::max(m, std::fabs(s[i]));
        return m;
    }

    std::filesystem::path file_;
    int framesRun_ = 0;
    GameRandom random_{11};
    std::unique_ptr<SdlKit> kit_;
    std::unique_ptr<SoundSystem> sound_;
};

// Twenty ships fighting around the player: every frame some fire, get hit or blow up close
// by. The sum of the voices would go far past full scale; the mix never reaches it.
TEST_F(BattleMix, TwentyShipsFightingNeverReachFullScale) {
    GameRandom battle(5);
    frames(150, [&] {
        for (int ship = 0; ship < 20; ++ship) {
            if (battle.draw() % 3 != 0) continue;
            const double x = battle.draw() % 400 - 200.0, y = battle.draw() % 400 - 200.0;
            sound_->playEffect(battle.draw() % EffectSounds::kGroupCount, x, y);
        }
    });
    const std::vector<float> mix = leftChannel();
    ASSERT_GT(mix.size(), static_cast<size_t>(kRate));
    EXPECT_GT(peak(mix), 0.6f) << "the battle should be loud";
    EXPECT_LE(peak(mix), MixLimiter::kCeiling + 1e-4f);
    const auto atFullScale =
        std::count_if(mix.begin(), mix.end(), [](float v) { return std::fabs(v) >= 0.999f; });
    EXPECT_EQ(atFullScale, 0);
}

// A quiet scene keeps its loudness: one explosion at the player's ship plays at the effects
// volume (0.75) of the forged sample's peak (0.85), untouched by the limiter. The leap hum,
// stopped, fades out over tens of milliseconds instead of being cut.
TEST_F(BattleMix, AQuietSceneKeepsItsLevelAndAStoppedLoopFadesOut) {
    frames(3);
    sound_->playEffect(0, 0, 0);
    frames(150);
    sound_->leapHum(true, 0.99);
    frames(40);
    sound_->stopLeapHum();
    frames(20);
    const std::vector<float> mix = leftChannel();
    // The explosion is over long before the hum starts. The hum ends at the last sample
    // that is not silence.
    size_t end = mix.size();
    while (end > 0 && mix[end - 1] == 0.0f) --end;
    ASSERT_GT(end, static_cast<size_t>(kRate));
    const float explosionPeak = peak(mix, 0, static_cast<size_t>(kRate * 2));
    EXPECT_NEAR(explosionPeak, 0.75f * 0.85f, 0.08f);

    const size_t window = kRate / 200;  // 5 ms
    auto rms = [&](size_t from) {
        double sum = 0;
        for (size_t i = from; i < from + window; ++i) sum += mix[i] * mix[i];
        return std::sqrt(sum / window);
    };
    // The hum's own level just before it was stopped (it throbs slowly, so measure close by).
    ASSERT_GT(end, window * 16);
    double steady = 0;
    for (int w = 12; w < 16; ++w) steady += rms(end - window * w) / 4;
    ASSERT_GT(steady, 0.05) << "the hum should be playing before it is stopped";
    // Going out, the last windows pass through the levels between full and silence; a cut
    // would leave at most the one window it falls in.
    int between = 0;
    for (int w = 1; w <= 8; ++w) {
        const double level = rms(end - window * w) / steady;
        between += level > 0.05 && level < 0.7;
    }
    EXPECT_GE(between, 2) << "the hum was cut, not faded";
}

}  // namespace
}  // namespace vantrell
