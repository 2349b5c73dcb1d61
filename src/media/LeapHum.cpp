#include "media/LeapHum.h"

namespace vantrell {

void LeapHum::load(Kit& kit, const std::string& soundFolder) {
    sample_ = SoundSample(kit, soundFolder + "quantumloop.wav", true);
}

bool LeapHum::step(bool rising, double t, double effectsVolume) {
    if (rising) {
        if (t >= 1.0) {
            stop();
            return true;
        }
        hum(t * effectsVolume);
        return false;
    }
    const double c = 1.0 - t;
    bool bang = false;
    if (c != 1.0) {
        hum(c * effectsVolume);
    } else {
        sample_.play();
        humming_ = true;
        bang = true;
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
