#pragma once

#include <atomic>

namespace vantrell {

// The loudness of one mixer voice, applied sample by sample as the mixer pulls its sound, so
// that a change of volume glides instead of stepping, a loop swells in from silence when it
// starts, and a loop that is stopped fades out before it is cut. The game thread sets it;
// the audio thread applies it.
class VoiceGain {
public:
    // The time a change from silence to full volume takes.
    static constexpr double kGlideSeconds = 0.03;

    VoiceGain(int sampleRate, int channels);

    // Game thread.
    void setVolume(float volume);  // 0..1
    // Before the voice starts: from silence when fading in, else at once at its volume.
    void start(bool fadeIn);
    void fadeOut() { fadingOut_ = true; }
    void cancelFadeOut() { fadingOut_ = false; }
    bool fadingOut() const { return fadingOut_; }

    // Audio thread: scales `frames` frames of interleaved samples in place.
    void apply(float* samples, int frames);
    int channels() const { return channels_; }

private:
    int channels_;
    float step_;  // largest change per frame
    std::atomic<float> volume_{1.0f};
    std::atomic<float> startAt_{-1.0f};  // the audio thread starts from here, once
    std::atomic<bool> fadingOut_{false};
    float current_ = 0.0f;
};

}  // namespace vantrell
