#pragma once

#include <string>

namespace vantrell {

// What a mission has the player carry: the text cargo lists show and the room it takes.
struct MissionCargo {
    std::string text;
    int tons = 0;
};

}  // namespace vantrell
