/*
 * Tests SoundSystem against the headless kit. It covers the looping wind and engine, the random
 * space noises, interface sounds, disabling sound by low volume, and the leap hum. It also checks
 * that sound never changes what the game's generator draws. ambienceFrames advances the system and
 * the kit clock together one frame at a time. The checks read the kit's sample record for each
 * file.
 */
#include <functional>
#include <string>

#include "SoundFixture.h"

namespace vantrell {
namespace {

// One frame at 60 frames a second. Ambience steps and the kit clock both move by this much.
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kFlying = 0;
constexpr int kPlanet = 3;

class SoundSystemTest : public SoundFixture {
protected:
    // Keeps the system's time and the kit's clock in step. Each frame the system is told 1/60 s
    // passed and the kit clock moves about 16.67 ms.
    void ambienceFrames(int state, int frames) {
        for (int i = 0; i < frames; ++i) {
            sound->ambienceStep(state, kFrameSeconds);
            kit.advanceClock(kFrameSeconds * 1000.0);
        }
    }
    // Takes the first record for the file. at throws if the file was never loaded.
    SampleRecord& only(const std::string& name) { return *records(name).at(0); }
};

// Space wind loops at volume 50 while flying and stops on a planet frame. It starts again on the
// next flying frame, which counts as a second play.
TEST_F(SoundSystemTest, WindBlowsOnlyWhileFlyingAndComesBackOnTheFirstFlyingFrame) {
    ambienceFrames(kFlying, 1);
    SampleRecord& wind = only("spacewind.wav");
    EXPECT_TRUE(wind.loop);
    EXPECT_TRUE(wind.playing);
    EXPECT_EQ(wind.volume, 50);
    ambienceFrames(kPlanet, 1);
    EXPECT_FALSE(wind.playing);
    ambienceFrames(kFlying, 1);
    EXPECT_TRUE(wind.playing);
    EXPECT_EQ(wind.plays, 2);
}

// The engine roars while the player thrusts, under the wind at a share of the ambience
// volume, and falls silent the frame after the thrust stops or flight ends.
TEST_F(SoundSystemTest, EngineRoarsOnlyWhileThePlayerThrustsInFlight) {
    SampleRecord& engine = only("engine.wav");
    // The burn is requested before the frame, and the frame that follows starts the engine loop at
    // 30, below the wind's 50.
    sound->engineBurn();
    ambienceFrames(kFlying, 1);
    EXPECT_TRUE(engine.loop);
    EXPECT_TRUE(engine.playing);
    EXPECT_EQ(engine.volume, 30);
    ambienceFrames(kFlying, 1);
    EXPECT_FALSE(engine.playing) << "no thrust since the last frame";
    sound->engineBurn();
    // A burn requested before a planet frame does not start the engine, so it was played only
    // once.
    ambienceFrames(kPlanet, 1);
    EXPECT_FALSE(engine.playing) << "landed";
    EXPECT_EQ(engine.plays, 1);
}

TEST_F(SoundSystemTest, EachSpaceNoiseSoundsAboutOnceInFifteenSeconds) {
    // 150 seconds of flight is 9000 frames. Once in 15 seconds would average ten plays, and the
    // bounds of 3 to 20 leave room for the random timing under seed 7.
    ambienceFrames(kFlying, 60 * 150);
    for (const char* noise : {"spacesound1.wav", "spacesound3.wav", "spacesound6.wav"}) {
        EXPECT_GE(plays(noise), 3) << noise;
        EXPECT_LE(plays(noise), 20) << noise;
    }
    EXPECT_EQ(only("spacesound1.wav").volume, 25);  // half loudness
    EXPECT_EQ(only("spacesound3.wav").volume, 50);
}

struct InterfaceCase {
    const char* file;
    // The call that plays the case's sound; volume is the kit volume it should get.
    std::function<void(SoundSystem&)> play;
    int volume;
};

TEST_F(SoundSystemTest, InterfaceSoundsPlayAtTheEffectsVolume) {
    const InterfaceCase cases[] = {
        {"buttonclick.wav", [](SoundSystem& s) { s.playClick(); }, 75},
        {"dogbark.wav", [](SoundSystem& s) { s.playBark(); }, 75},
        {"caching.wav", [](SoundSystem& s) { s.playCashSound(); }, 75},
        {"spacesound3.wav", [](SoundSystem& s) { s.playTitleNoise(); }, 88},
    };
    for (const InterfaceCase& c : cases) {
        // Each call is checked right after it runs. The title noise uses spacesound3.wav at 88,
        // louder than the 50 it gets as ambience.
        c.play(*sound);
        EXPECT_EQ(only(c.file).plays, 1) << c.file;
        EXPECT_EQ(only(c.file).volume, c.volume) << c.file;
    }
}

TEST_F(SoundSystemTest, DisabledSoundPlaysNothing) {
    // With both volumes at 0.05, refreshEnabled is expected to disable sound. None of the calls
    // below, nor a second of flying ambience, may start any sample.
    sound->settings.ambienceVolume = 0.05;
    sound->settings.effectsVolume = 0.05;
    sound->settings.refreshEnabled();
    sound->playClick();
    sound->playEffect(0, 0, 0);
    sound->leapHum(true, 0.5);
    ambienceFrames(kFlying, 60);
    for (const SampleRecord* r : kit.samples()) EXPECT_EQ(r->plays, 0) << r->path;
}

// A game that cannot be heard (no sound device, or both volumes down) draws from the game's
// generator exactly as one that plays, so the world a seed makes never hangs on the speakers.
TEST_F(SoundSystemTest, HeardOrNotTheSoundsDrawTheSameFromTheGenerator) {
    std::vector<uint32_t> nextDraws;
    // Both runs start from the same seed and make the same calls, differing only in whether sound
    // is enabled. The next draw after them must match.
    for (const bool heard : {true, false}) {
        GameRandom generator(7);
        // Uses a local generator instead of the fixture's so each run starts from seed 7. Both
        // systems share the fixture's kit.
        SoundSystem system(kit, soundFolder(), generator);
        if (!heard) {
            system.settings.ambienceVolume = 0.0;
            system.settings.effectsVolume = 0.0;
            system.settings.refreshEnabled();
        }
        system.playEffect(EffectSounds::kExplosionGroup, 10, 10);
        system.leapHum(true, 1.0);
        for (int i = 0; i < 120; ++i) system.ambienceStep(kFlying, kFrameSeconds);
        nextDraws.push_back(generator.draw());
    }
    EXPECT_EQ(nextDraws[0], nextDraws[1]);
    // Comparing with a fresh generator's first draw proves the calls above consumed numbers, so
    // the equality above is not trivial.
    EXPECT_NE(nextDraws[0], GameRandom(7).draw());  // the sounds did draw
}

struct LeapStep {
    // rising and t are the leapHum arguments. humming is expected both from the leap state and
    // from the kit record.
    bool rising;
    double t;
    bool humming;
    int volume;  // the hum's kit volume after the step
    int explosions;
};

TEST_F(SoundSystemTest, LeapHumSwellsBangsAtTheJumpAndFadesAfterArrival) {
    // The hum swells during the rise and is at 38 by t 0.5. At the end of the rise it stops and
    // one explosion sounds. The falling phase starts the hum again with a second explosion, and at
    // its end the hum stops with volume 0. The record still shows 38 on the first stopped step.
    const LeapStep steps[] = {
        {true, 0.0, true, 0, 0},   {true, 0.5, true, 38, 0},  {true, 1.0, false, 38, 1},
        {false, 0.0, true, 38, 2}, {false, 0.5, true, 38, 2}, {false, 1.0, false, 0, 2},
    };
    // Places the listener for the explosions played at the jump.
    sound->setListener(40, 40);
    SampleRecord& hum = only("quantumloop.wav");
    for (const LeapStep& s : steps) {
        kit.advanceClock(2000);  // lets the bang's voices finish
        sound->leapHum(s.rising, s.t);
        EXPECT_EQ(sound->leap().humming(), s.humming) << s.rising << " " << s.t;
        EXPECT_EQ(hum.playing, s.humming) << s.rising << " " << s.t;
        EXPECT_EQ(hum.volume, s.volume) << s.rising << " " << s.t;
        EXPECT_EQ(plays("explosion1.wav") + plays("explosion2.wav"), s.explosions) << s.rising << " " << s.t;
    }
    // stopLeapHum must silence a hum started partway through the rise.
    sound->leapHum(true, 0.2);
    sound->stopLeapHum();
    EXPECT_FALSE(hum.playing);
}

}  // namespace
}  // namespace vantrell
