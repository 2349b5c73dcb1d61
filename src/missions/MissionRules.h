#pragma once

#include <vector>

namespace vantrell {

class Game;
class Planet;

// Everything the rest of the game asks of the running missions, in one place: what they
// forbid, which ports and systems they lead to, and the moments they act (entering a system,
// each flying frame). The mission manager implements it; Game owns the one in use.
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

    // A system was entered and cleared: the running missions place their ships.
    virtual void startAll(Game& game) = 0;
    // The player's ship targets the first marked mission ship, if any.
    virtual void targetMarkedShip(Game& game) = 0;
    // Once per flying frame: every running mission tests its conditions.
    virtual void stepAll(Game& game) = 0;

    // On a planet: a dialogue waiting to be shown takes over the screen, remembering the state
    // to come back to. True when one did.
    virtual bool openPendingDialogue(Game& game) = 0;
    // The mission board's offers are thrown away.
    virtual void discardOffers(Game& game) = 0;
    // An empty mission board draws a fresh set of offers.
    virtual void fillBoard(Game& game) = 0;
};

// No mission runs: nothing is forbidden, nothing is a destination, nothing happens.
class NoMissions final : public MissionRules {
public:
    bool allowsLanding() const override { return true; }
    bool allowsLeaping() const override { return true; }
    bool allowsHostileAttacks() const override { return true; }
    bool allowsArrivals() const override { return true; }
    bool allowsNormalTraffic() const override { return true; }
    bool isMissionDestination(const Planet&) const override { return false; }
    std::vector<int> destinationSystems() const override { return {}; }
    void startAll(Game&) override {}
    void targetMarkedShip(Game&) override {}
    void stepAll(Game&) override {}
    bool openPendingDialogue(Game&) override { return false; }
    void discardOffers(Game&) override {}
    void fillBoard(Game&) override {}
};

}  // namespace vantrell
