/*
 * Keeps the engine loop playing with its volume set each frame while step reports burning, and
 * stops it otherwise; running_ ensures play and stop run once per change.
 */
#include "media/EngineHum.h"

namespace vantrell {

void EngineHum::load(Kit& kit, const std::string& soundFolder) {
    sample_ = SoundSample(kit, soundFolder + "engine.wav", true);
}

void EngineHum::step(bool burning, double loudness) {
    if (!burning) {
        stop();
        return;
    }
    sample_.setVolume(SoundSample::attenuationFor(loudness));
    if (!running_) {
        sample_.play();
        running_ = true;
    }
}

void EngineHum::stop() {
    if (running_) sample_.stop();
    running_ = false;
}

}  // namespace vantrell
