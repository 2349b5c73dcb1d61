#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "galaxy/StarSystem.h"

namespace vantrell {

class Game;

// The fixed graph of star systems joined by links, read once from "data/galaxy", with the
// player's place in it, the planned route and the galaxy map's view.
class Galaxy {
public:
    // Reads the galaxy file and builds systems, links, neighbours and government shares;
    // false with a message naming the file and the problem.
    bool load(const std::string& path, std::string& error);
    // Makes a system the current one: planet pictures, a cleared ship list, mission ships,
    // traffic passes and the first marked mission ship as target.
    void enterSystem(Game& game, int index);
    bool systemEntered() const { return entered_; }
    // Planets and stations of the current system, with their labels.
    void drawPlanets(Game& game, double viewX, double viewY);
    void releasePlanetPictures();
    std::vector<int> findRoute(int from, int to);
    // system.*, jumpCount, route and destination keys for scripts and tools.
    void dump(std::ostream& out) const;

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
    bool entered_ = false;
};

}  // namespace vantrell
