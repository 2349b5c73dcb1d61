#pragma once

#include <string>

namespace vantrell {

struct GalaxyData;

// The one check of the galaxy file's content, run by start-up and by --check-data alike:
// every figure the game computes with stays in a range it can handle (governments that
// exist, traffic it can create, planets it can draw, map positions it can transform, shares
// that are real probabilities) and every planet picture is a plain file name inside the art
// folder. The reader has already refused a malformed or truncated file.
class GalaxyCheck {
public:
    // False with the first problem, naming the system (and planet), in error.
    static bool validate(const GalaxyData& data, std::string& error);
    // A name with no folder part, nothing hidden and only ordinary characters.
    static bool plainFileName(const std::string& name);

    static constexpr int kMaxTraffic = 100;
    // The map plane is 650 x 450; a system may sit somewhat outside it, not anywhere.
    static constexpr int kMaxMapCoordinate = 10000;
    // Planets orbit within a few thousand pixels of the centre; the leap starts at 2000.
    static constexpr int kMaxSpaceCoordinate = 100000;
    static constexpr int kMaxPlanetSize = 1024;
    static constexpr double kMaxMarketSize = 1000.0;
};

}  // namespace vantrell
