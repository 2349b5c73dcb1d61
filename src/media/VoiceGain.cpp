/*
 * The game thread writes the target volume, a pending start level and the fade flag; the audio
 * thread ramps current_ toward the target by step_ each frame.
 */
#include "media/VoiceGain.h"

#include <algorithm>

namespace vantrell {

VoiceGain::VoiceGain(int sampleRate, int channels)
    : channels_(std::max(1, channels)),
      step_(static_cast<float>(1.0 / (kGlideSeconds * std::max(1, sampleRate)))) {}

void VoiceGain::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void VoiceGain::start(bool fadeIn) {
    fadingOut_ = false;
    startAt_ = fadeIn ? 0.0f : volume_.load();
}

void VoiceGain::apply(float* samples, int frames) {
    // Exchanging with -1 consumes a start level exactly once.
    const float restart = startAt_.exchange(-1.0f);
    if (restart >= 0.0f) current_ = restart;
    const float goal = fadingOut_ ? 0.0f : volume_.load();
    for (int f = 0; f < frames; ++f) {
        current_ = goal > current_ ? std::min(goal, current_ + step_) : std::max(goal, current_ - step_);
        float* frame = samples + static_cast<size_t>(f) * channels_;
        for (int c = 0; c < channels_; ++c) frame[c] *= current_;
    }
}

}  // namespace vantrell
