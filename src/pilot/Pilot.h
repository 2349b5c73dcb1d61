#pragma once

#include <array>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "pilot/Award.h"

namespace vantrell {

class Governments;
class Ship;

// The one player record: name, money, standings with the governments, cargo, shares,
// awards and the running statistics. Loading a pilot file overwrites it in place.
class Pilot {
public:
    static constexpr int kCommodities = 10;
    static constexpr int kCompanies = 20;
    static constexpr double kOffendedBelow = -5.0;

    explicit Pilot(int governmentCount);

    // A hit by the player's fire: the struck government resents it, its enemies approve
    // and its allies resent it too. Mission-placed ships change no standing.
    void recordHit(const Ship& ship, int systemGovernment, const Governments& governments);
    // A kill by the player's fire, worth the value of the ship's pilot template.
    void recordKill(const Ship& ship, int systemGovernment, double templateValue, const Governments& governments);
    void clearRecentStanding();
    bool isRecentlyOffended(int government) const;
    int cargoTotal() const;

    enum Relation { kNeutral = 0, kFriendly = 1, kEnemy = 2 };
    // How a government stands towards the player: an enemy when the standing is negative
    // (or, where recent offences count, after one), a friend when it is an ally of the
    // player's ship's government, otherwise neutral.
    Relation relation(int government, int playerShipGovernment, const Governments& governments,
                      bool countRecentOffence) const;
    // pilot.* keys for scripts and tools.
    void dump(std::ostream& out) const;

    std::string name = "Rook";
    std::vector<double> standing;
    std::vector<double> recentStanding;
    double deadliness = 0.0;
    int reserved = 0;
    int shotsFired = 0;
    int missilesFired = 0;
    int shipsDestroyed = 0;
    int shotsHit = 0;
    double distanceTraveled = 0.0;
    std::string rankText;
    int quantumLeaps = 0;
    std::vector<std::unique_ptr<Award>> awards;
    std::array<int, kCommodities> cargo{};
    double credits = 15000.0;
    std::array<int, kCompanies> shares{};
    std::array<double, kCompanies> shareCost{};
    bool bankruptNotice = false;
    std::string bankruptList;

private:
    void changeStanding(int government, double longTerm, double recent);
};

}  // namespace vantrell
