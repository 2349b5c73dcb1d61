#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

#include "economy/Stock.h"
#include "missions/CivilianMission.h"

namespace vantrell {

class BinaryReader;
class BinaryWriter;

struct SavedAward {
    std::string description;
    std::string picture;
    std::string name;
    friend bool operator==(const SavedAward&, const SavedAward&) = default;
};

struct SavedPlanet {
    int lastPriceDay = 0;
    std::vector<double> prices;  // the current price factors of the ten goods
    friend bool operator==(const SavedPlanet&, const SavedPlanet&) = default;
};

struct SavedSystem {
    int government = 0;
    std::vector<SavedPlanet> planets;
    friend bool operator==(const SavedSystem&, const SavedSystem&) = default;
};

struct SavedStock {
    std::array<double, Stock::kHistoryDays> history{};
    double trendLimit = 0.0;
    std::string name;
    double price = 0.0;
    double trend = 0.0;
    int sector = 0;
    double value = 0.0;
    double noise = 0.0;
    friend bool operator==(const SavedStock&, const SavedStock&) = default;
};

// What a file may hold without reaching past the world it is read into: catalogue sizes,
// the galaxy's systems and planets and the market's sectors. A count or an index beyond
// them makes the file malformed.
struct PilotFileLimits {
    int shipClasses = 0;
    int governments = 0;
    int weapons = 0;
    int upgrades = 0;
    int installedUpgrades = 0;
    int commodities = 0;
    int companies = 0;
    int sectors = 0;
    std::vector<int> planetsPerSystem;  // one entry per star system
    int plotMissions = 0;
    int civilianMissions = 0;
    // What a civilian mission may name: the pirate fleets, the bounty targets (the first named
    // pilots) and the creatures (the named pilots after them).
    int pirateFleets = 0;
    int bountyTargets = 0;
    int creatures = 0;
};

// A saved game held in memory, field by field in file order: the player's ship, the pilot
// record with the three settings, the changeable galaxy, the missions and the stock market.
// Reading checks the whole file before anyone applies it, so a bad file never reaches the
// running world; writing the image read back gives the same bytes.
class PilotFile {
public:
    static constexpr int kVersion = 1;
    static constexpr double kMinGameSpeed = 0.1;
    static constexpr double kMaxGameSpeed = 3.0;

    void write(BinaryWriter& out) const;
    // False when the file is malformed; the reader's error then names the first bad field and
    // its byte offset. With a listing, every field read is written there as
    // "offset name=value", in file order.
    bool read(BinaryReader& in, const PilotFileLimits& limits, std::ostream* listing = nullptr);

    // Ship section.
    int shipClass = 0;
    std::string shipName;
    int shipGovernment = 0;
    int missileRateFactor = 0;
    int cannons = 0;
    int turrets = 0;
    std::vector<int> guns;      // mounted per weapon number
    std::vector<int> missiles;  // carried per weapon number
    std::vector<int> upgrades;  // in installation order

    // Pilot section and settings.
    int shotsFired = 0;
    int missilesFired = 0;
    int shipsDestroyed = 0;
    int shotsHit = 0;
    double distanceTraveled = 0.0;
    std::string rankText;
    int quantumLeaps = 0;
    std::vector<SavedAward> awards;
    double gameSpeed = 1.0;
    std::string name;
    int currentSystem = 0;
    int jumpCount = 0;
    double deadliness = 0.0;
    double credits = 0.0;
    std::vector<double> standing;
    int reserved = 0;
    std::vector<int> cargo;
    std::vector<int> shares;
    std::vector<double> shareCost;
    double ambientVolume = 0.0;
    double effectsVolume = 0.0;

    // Galaxy section.
    std::vector<SavedSystem> systems;

    // Mission section.
    std::vector<int> activePlotMissions;
    std::vector<int> availablePlotMissions;
    std::vector<CivilianMission> civilianMissions;

    // Stock section.
    double marketLevel = 1.0;
    std::vector<SavedStock> stocks;

    friend bool operator==(const PilotFile&, const PilotFile&) = default;
};

}  // namespace vantrell
