#pragma once

#include <memory>
#include <string>
#include <vector>

#include "galaxy/StarSystem.h"

namespace vantrell {

// The fixed graph of star systems joined by links, read once from "data/galaxy", with the
// player's place in it, the planned route and the galaxy map's view.
class Galaxy {
public:
    int systemCount() const { return static_cast<int>(systems_.size()); }
    StarSystem& system(int index) { return *systems_[static_cast<size_t>(index)]; }
    const StarSystem& system(int index) const { return *systems_[static_cast<size_t>(index)]; }
    StarSystem& current() { return system(currentSystem); }
    const StarSystem& current() const { return system(currentSystem); }

    int currentSystem = 23;
    int destination = -1;
    std::vector<int> route;
    int jumpCount = 0;

private:
    std::vector<std::unique_ptr<StarSystem>> systems_;
};

}  // namespace vantrell
