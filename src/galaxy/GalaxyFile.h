#pragma once

#include <string>
#include <vector>

namespace vantrell {

class BinaryReader;

// The galaxy file's records exactly as stored, with no game behaviour: the Galaxy model
// builds its systems, planets and links from these.
struct GalaxyPlanet {
    int type = 0;
    std::string name;
    double marketSize = 1.0;
    int x = 0, y = 0;
    std::string imageFile;
    int width = 0, height = 0;
};

struct GalaxySystem {
    std::string name;
    int government = 0;
    int x = 0, y = 0;
    int techLevel = 0;
    int traffic = 0;
    double independentShare = 0;
    double pirateShare = 0;
    std::vector<GalaxyPlanet> planets;
};

struct GalaxyLink {
    int a = 0, b = 0;
};

struct GalaxyData {
    std::vector<GalaxySystem> systems;
    std::vector<GalaxyLink> links;
};

// Reads and writes "data/galaxy". The game needs a complete file, so reading refuses a
// missing, short or malformed file, fewer than kSystemCount systems, more than the price
// table covers, or a link end that is not a system index; the error names the file and the
// problem.
class GalaxyFile {
public:
    static bool read(const std::string& path, GalaxyData& data, std::string& error);
    // The same for bytes already in a reader; name stands for the file in the error.
    static bool parse(BinaryReader in, const std::string& name, GalaxyData& data, std::string& error);
    static bool write(const std::string& path, const GalaxyData& data, std::string& error);

    static constexpr int kSystemCount = 100;
    static constexpr int kMaxSystems = 120;  // the per-system price table's rows
    static constexpr int kMaxPlanets = 32;
    static constexpr int kMaxLinks = 5000;
};

}  // namespace vantrell
