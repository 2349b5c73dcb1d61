#pragma once

#include <array>
#include <string>

#include "media/SoundSample.h"

namespace vantrell {

class Kit;

// The sounds that do not come from a place in space: the button click, the title screen's
// noises, the cash register, and the ambience of wind and distant space noises.
class InterfaceSounds {
public:
    enum Sample {
        SpaceNoise1 = 0,
        SpaceNoise2,
        SpaceNoise3,
        Wind,
        Bark,
        Cash,
        ButtonOver,
        ButtonClick,
        kSampleCount,
    };

    InterfaceSounds() = default;
    // Loads every sample; an unloaded set stays silent.
    void load(Kit& kit, const std::string& soundFolder);

    SoundSample& operator[](Sample sample) { return samples_[sample]; }
    // Sets the loudness and plays (a playing sample is not restarted).
    void playAt(Sample sample, double loudness);

    bool windPlaying = false;

private:
    std::array<SoundSample, kSampleCount> samples_;
};

}  // namespace vantrell
