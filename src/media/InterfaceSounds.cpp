/*
 * Loads the interface sounds from one folder, each file matched to its enum slot by its position
 * in kFiles, and plays one at a given loudness.
 */
#include "media/InterfaceSounds.h"

namespace vantrell {

namespace {

struct SampleFile {
    const char* name;
    bool loop;
};

constexpr std::array<SampleFile, InterfaceSounds::kSampleCount> kFiles = {{
    {"spacesound1.wav", false},
    {"spacesound3.wav", false},
    {"spacesound6.wav", false},
    {"spacewind.wav", true},
    {"dogbark.wav", false},
    {"caching.wav", false},
    {"buttonover.wav", false},
    {"buttonclick.wav", false},
}};

}  // namespace

void InterfaceSounds::load(Kit& kit, const std::string& soundFolder) {
    for (size_t i = 0; i < kFiles.size(); ++i) {
        // Each slot is replaced by a fresh sample; only the wind loops.
        samples_[i] = SoundSample(kit, soundFolder + kFiles[i].name, kFiles[i].loop);
    }
}

void InterfaceSounds::playAt(Sample sample, double loudness) {
    samples_[sample].setVolume(SoundSample::attenuationFor(loudness));
    samples_[sample].play();
}

}  // namespace vantrell
