#pragma once

#include <memory>
#include <string>
#include <vector>

#include "galaxy/Planet.h"

namespace vantrell {

// One star system: its place on the map, owner, tech level, traffic and ports.
class StarSystem {
public:
    std::string name;
    int x = 0;
    int y = 0;
    int government = 0;
    int techLevel = 0;
    int traffic = 0;
    double independentShare = 0.0;
    double pirateShare = 0.0;
    std::vector<double> governmentShares;  // one per government, summing to 1
    std::vector<std::unique_ptr<Planet>> planets;
    std::vector<int> neighbours;

    // Scratch of the route search.
    int parent = -1;
    int estimatedTotal = 0;
    int costSoFar = 0;
    int estimateToGoal = 0;
    int stepCost = 100;
};

}  // namespace vantrell
