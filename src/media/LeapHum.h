#pragma once

#include <string>

#include "media/SoundSample.h"

namespace vantrell {

class Kit;

// The looping hum of a quantum leap: it swells as the leap charges, ends in a bang at the
// jump, and fades out again after arriving.
class LeapHum {
public:
    LeapHum() = default;
    void load(Kit& kit, const std::string& soundFolder);

    // One frame of the leap at progress t (0..1). Answers true when the jump's bang should
    // sound at the player's ship.
    bool step(bool rising, double t, double effectsVolume);
    // Whether that frame is the jump's: where the bang sounds, heard or not.
    static bool bangsAt(bool rising, double t) { return rising ? t >= 1.0 : 1.0 - t == 1.0; }
    void stop();
    bool humming() const { return humming_; }

private:
    void hum(double loudness);

    SoundSample sample_;
    bool humming_ = false;
};

}  // namespace vantrell
