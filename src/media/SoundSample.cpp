/*
 * Wraps one kit sample, turning the game's attenuation and pan scales into the kit's 0..100 volume
 * and -100..100 pan; every call does nothing when no sample was loaded.
 */
#include "media/SoundSample.h"

#include <algorithm>

#include "media/Kit.h"

namespace vantrell {

SoundSample::SoundSample(Kit& kit, const std::string& path, bool loop) : sample_(kit.loadSample(path, loop)) {
    if (sample_) sample_->setVolume(100);
}

SoundSample::SoundSample(SoundSample&&) noexcept = default;
SoundSample& SoundSample::operator=(SoundSample&&) noexcept = default;
SoundSample::~SoundSample() = default;

int SoundSample::attenuationFor(double loudness) {
    // Loudness 1 gives 0, 0.5 gives -1500 and 0 gives kSilence.
    return static_cast<int>((1.0 - loudness) * kSilence);
}

int SoundSample::kitVolume(int attenuation) {
    // Each 30 units of attenuation take one volume step: -1500 gives 50, -3000 or lower gives 0,
    // and positive values clamp to 100.
    return std::clamp(100 + attenuation / 30, 0, 100);
}

int SoundSample::kitPan(int pan) {
    // Integer division truncates toward zero: 10000 gives 100, -250 gives -2.
    return std::clamp(pan / 100, -100, 100);
}

void SoundSample::play() {
    if (sample_ && !sample_->isPlaying()) sample_->play();
}

void SoundSample::stop() {
    if (sample_) sample_->stop();
}

void SoundSample::setVolume(int attenuation) {
    if (sample_) sample_->setVolume(kitVolume(attenuation));
}

void SoundSample::setPan(int pan) {
    if (sample_) sample_->setPan(kitPan(pan));
}

bool SoundSample::isPlaying() const {
    return sample_ && sample_->isPlaying();
}

}  // namespace vantrell
