#pragma once

#include <string>
#include <vector>

namespace vantrell {

class ShipClass;

// What the screens outside flight show of the player's ship, so that they need not reach
// into the space scene: its name and class and what it carries, by catalogue index.
struct PlayerShipFacts {
    const ShipClass* shipClass = nullptr;  // nullptr: there is no player's ship
    std::string name;
    std::vector<int> gunCounts;      // mounted per weapon number
    std::vector<int> missileCounts;  // carried per weapon number
    std::vector<int> installedUpgrades;
};

}  // namespace vantrell
