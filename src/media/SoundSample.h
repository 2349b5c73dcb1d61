#pragma once

#include <memory>
#include <string>

namespace vantrell {

class Kit;
class KitSample;

// One WAV sample. Loudness is given as an attenuation on a scale where -3000 is silence
// and 0 full volume; pan in hundredths, so a sound 1000 pixels to the right (pan 10000)
// sits fully in the right speaker. A sample that never loaded does nothing.
class SoundSample {
public:
    static constexpr int kSilence = -3000;

    SoundSample() = default;
    SoundSample(Kit& kit, const std::string& path, bool loop);
    SoundSample(SoundSample&&) noexcept;
    SoundSample& operator=(SoundSample&&) noexcept;
    ~SoundSample();

    // The attenuation that plays at this loudness fraction.
    static int attenuationFor(double loudness);
    // The kit's 0..100 volume for an attenuation.
    static int kitVolume(int attenuation);
    // The kit's -100..100 pan for a pan value.
    static int kitPan(int pan);

    // Starts the sample unless it is already playing.
    void play();
    void stop();
    void setVolume(int attenuation);
    void setPan(int pan);
    bool isPlaying() const;

private:
    std::unique_ptr<KitSample> sample_;
};

}  // namespace vantrell
