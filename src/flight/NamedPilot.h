#pragma once

#include <string>

namespace vantrell {

// A character of the missions: a pilot template flown under a fixed ship name.
struct NamedPilot {
    int pilotTemplate = 0;
    std::string shipName;
};

}  // namespace vantrell
