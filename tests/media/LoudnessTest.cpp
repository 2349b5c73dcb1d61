/*
 * Checks the SoundSample conversions from attenuation and pan to the kit's volume and pan scales,
 * the round trip from a loudness fraction to a volume, and the SoundSettings rule that decides
 * whether sound is on.
 */
#include <gtest/gtest.h>

#include "media/SoundSample.h"
#include "media/SoundSettings.h"

namespace vantrell {
namespace {

struct VolumeCase {
    int attenuation;
    int kitVolume;
};

TEST(Loudness, AttenuationBecomesKitVolumeTruncatingTowardsZero) {
    // Every case fits 100 plus the attenuation divided by 30, truncated towards zero, then clamped
    // to 0..100: -1875 gives -62 and so 38, and -29 gives 0 and so 100.
    const VolumeCase cases[] = {
        {0, 100}, {-1500, 50}, {-3000, 0}, {-29, 100}, {-31, 99}, {-1875, 38}, {-4000, 0}, {600, 100},
    };
    for (const VolumeCase& c : cases)
        EXPECT_EQ(SoundSample::kitVolume(c.attenuation), c.kitVolume) << c.attenuation;
}

struct PanCase {
    int pan;
    int kitPan;
};

TEST(Loudness, PanIsHundredthsClampedToTheKitsRange) {
    // Pan is divided by 100, truncating towards zero so that -99 gives 0 and -150 gives -1, then
    // clamped to ±100.
    const PanCase cases[] = {{0, 0},     {150, 1},     {-150, -1},   {-99, 0},
                             {7500, 75}, {10000, 100}, {25000, 100}, {-25000, -100}};
    for (const PanCase& c : cases) EXPECT_EQ(SoundSample::kitPan(c.pan), c.kitPan) << c.pan;
}

struct LoudnessCase {
    double loudness;
    int kitVolume;
};

TEST(Loudness, AFractionPlaysAtThatShareOfFullVolume) {
    const LoudnessCase cases[] = {{1.0, 100}, {0.75, 75}, {0.5, 50}, {0.25, 25}, {0.0, 0}};
    for (const LoudnessCase& c : cases) {
        // attenuationFor is checked only through kitVolume, so this fixes the round trip rather
        // than the attenuation values themselves.
        EXPECT_EQ(SoundSample::kitVolume(SoundSample::attenuationFor(c.loudness)), c.kitVolume) << c.loudness;
    }
}

struct EnabledCase {
    bool available;
    double ambience;
    double effects;
    bool enabled;
};

TEST(SoundSettings, TwoNearSilentVolumesOrNoDeviceSwitchSoundOff) {
    // Sound is off with no device, or when both volumes are below 0.1; one volume of exactly 0.1
    // is enough to turn it on.
    const EnabledCase cases[] = {
        {true, 0.05, 0.05, false}, {true, 0.09, 0.0, false}, {true, 0.1, 0.0, true},
        {true, 0.0, 0.1, true},    {true, 0.5, 0.75, true},  {false, 0.5, 0.75, false},
    };
    for (const EnabledCase& c : cases) {
        SoundSettings settings;
        settings.available = c.available;
        settings.ambienceVolume = c.ambience;
        settings.effectsVolume = c.effects;
        // refreshEnabled runs only after all three fields are set, because enabled is read
        // straight after it.
        settings.refreshEnabled();
        EXPECT_EQ(settings.enabled, c.enabled) << c.available << " " << c.ambience << " " << c.effects;
    }
}

}  // namespace
}  // namespace vantrell
