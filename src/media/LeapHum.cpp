/*
 * Plays the leap's looping sample frame by frame: it grows louder with progress while rising,
 * stops at the bang, then restarts and fades as 1 - t after arrival.
 */
#include "media/LeapHum.h"

namespace vantrell {

void LeapHum::load(Kit& kit, const std::string& soundFolder) {
    sample_ = SoundSample(kit, soundFolder + "quantumloop.wav", true);
}

bool LeapHum::step(bool rising, double t, double effectsVolume) {
    const bool bang = bangsAt(rising, t);
    if (rising) {
        if (bang) {
            stop();
        } else {
            hum(t * effectsVolume);
        }
        return bang;
    }
    // After arriving, loudness falls as progress grows: t = 0.25 at volume 0.8 gives 0.6.
    const double c = 1.0 - t;
    if (!bang) {
        hum(c * effectsVolume);
    } else {
        sample_.play();
        humming_ = true;
    }
    if (c <= 0.0) stop();
    return bang;
}

void LeapHum::stop() {
    if (humming_) sample_.stop();
    humming_ = false;
}

void LeapHum::hum(double loudness) {
    if (!humming_) {
        sample_.play();
        humming_ = true;
    }
    sample_.setVolume(SoundSample::attenuationFor(loudness));
}

}  // namespace vantrell
