#pragma once

#include <array>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "economy/CommodityCount.h"
#include "events/GameEventConsumer.h"
#include "pilot/Award.h"
#include "pilot/PaidPrices.h"

namespace vantrell {

class Governments;

// The one player record: name, money, standings with the governments, cargo, shares,
// awards and the running statistics. Loading a pilot file overwrites it in place. It
// follows flight through the game's events: shots, hits, kills, distance, leaps and the
// cargo the transporter brings aboard.
class Pilot : public GameEventConsumer {
public:
    static constexpr int kCompanies = 20;
    static constexpr double kOffendedBelow = -5.0;

    explicit Pilot(const Governments& governments);

    void consume(const GameEvent& event) override;
    // A hit by the player's fire on a ship of the struck government, in a system of
    // systemGovernment: the struck government resents it, its enemies approve and its allies
    // resent it too. Mission-placed ships change no standing.
    void recordHit(int struckGovernment, bool missionShip, int systemGovernment);
    // A kill by the player's fire, worth the value of the ship's pilot template.
    void recordKill(int struckGovernment, bool missionShip, int systemGovernment, double templateValue);
    void clearRecentStanding();
    bool isRecentlyOffended(int government) const;
    int cargoTotal() const;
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
    std::array<int, kCommodityCount> cargo{};
    // What the goods in the hold cost; this session's purchases only.
    PaidPrices paid;
    double credits = 15000.0;
    std::array<int, kCompanies> shares{};
    std::array<double, kCompanies> shareCost{};
    bool bankruptNotice = false;
    std::string bankruptList;

private:
    void changeStanding(int government, double longTerm, double recent);

    const Governments* governments_;
};

}  // namespace vantrell
