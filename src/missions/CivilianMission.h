#pragma once

#include <memory>
#include <string>

namespace vantrell {

class Game;
class Mission;

// A civilian mission as the board offers it and the manager keeps it while it runs: what
// the pilot file stores, from which the running mission is built again.
struct CivilianMission {
    static constexpr int kDelivery = 0;
    static constexpr int kBounty = 1;
    static constexpr int kPirateGroup = 2;
    static constexpr int kPassengers = 3;
    static constexpr int kCreature = 4;
    // Creature hunts name the named pilots from this one on.
    static constexpr int kFirstCreaturePilot = 21;

    int kind = -1;
    int fromSystem = -1;
    int fromPlanet = -1;
    int toSystem = -1;
    int toPlanet = -1;  // -1 where the whole system is the destination
    std::string cargoText;
    int cargoTons = -1;
    std::string completionText;
    int payment = -1;
    std::string title;
    std::string briefing;
    int groupIndex = -1;
    int targetIndex = -1;
    int jumps = -1;

    // The named pilot a hunt is after, or -1 for kinds that hunt none.
    int huntedPilot() const;
};

// The running mission of a record: its ends, cargo, the hunted ships, the completion
// dialogue and the payment. Ship owner numbers are left to the manager.
std::unique_ptr<Mission> toMission(const CivilianMission& record, Game& game);

}  // namespace vantrell
