#include "media/SoundSettings.h"

namespace vantrell {

void SoundSettings::refreshEnabled() {
    // With no device, sound stays off whatever the volumes are.
    enabled = available && (ambienceVolume >= kAudibleVolume || effectsVolume >= kAudibleVolume);
}

}  // namespace vantrell
