#pragma once

#include <string>
#include <vector>

namespace vantrell {

class Planet;

// What flight, the galaxy map and the screens ask of the running missions: what they forbid,
// which ports and systems they lead to, what they load into the hold. The plot's and the
// civilian missions' lists and the moments missions act are their record side
// (MissionRecord). The mission manager implements both; Game owns the one in use.
class MissionRules {
public:
    virtual ~MissionRules() = default;

    virtual bool allowsLanding() const = 0;
    virtual bool allowsLeaping() const = 0;
    virtual bool allowsHostileAttacks() const = 0;
    virtual bool allowsArrivals() const = 0;
    virtual bool allowsNormalTraffic() const = 0;
    virtual bool isMissionDestination(const Planet& planet) const = 0;
    // The systems the galaxy map marks for the running missions.
    virtual std::vector<int> destinationSystems() const = 0;
    // The systems every running mission, plot or civilian, is bound for, shown or not.
    virtual std::vector<int> runningDestinations() const = 0;
    // Tons of mission cargo aboard; they count in the pilot's total cargo.
    virtual int cargoTons() const = 0;
    // A line break and the cargo text for each running mission with cargo.
    virtual std::string cargoText() const = 0;
};

}  // namespace vantrell
