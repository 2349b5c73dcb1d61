#pragma once

namespace vantrell {

// The three sound settings the pilot file carries, plus whether a device exists at all.
// Volumes are loudness fractions 0..1.
struct SoundSettings {
    static constexpr double kAudibleVolume = 0.1;

    bool available = true;
    bool enabled = true;
    double ambienceVolume = 0.5;
    double effectsVolume = 0.75;

    // What the options screen applies every frame it runs: two near-silent volumes switch
    // sound off altogether, and without a device it never comes on.
    void refreshEnabled();
};

}  // namespace vantrell
