#pragma once

#include <string>

#include "media/SoundSample.h"

namespace vantrell {

class Kit;

// The roar of the player's engine: a loop that sounds while the engine burns and fades
// away when it stops (the kit fades loops in and out).
class EngineHum {
public:
    EngineHum() = default;
    void load(Kit& kit, const std::string& soundFolder);

    // One frame: burning is whether the engine thrust since the last step.
    void step(bool burning, double loudness);
    void stop();

private:
    SoundSample sample_;
    bool running_ = false;
};

}  // namespace vantrell
