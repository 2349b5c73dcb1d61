#pragma once

#include <memory>
#include <string>

namespace vantrell {

struct MissionsContext;
class Mission;

// A civilian mission as the board offers it, the manager keeps it while it runs and the pilot
// file stores it field for field; the running mission is built again from it.
struct CivilianMission {
    static constexpr int kDelivery = 0;
    static constexpr int kBounty = 1;
    static constexpr int kPirateGroup = 2;
    static constexpr int kPassengers = 3;
    static constexpr int kCreature = 4;
    static constexpr int kKindCount = 5;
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

    // Deliveries and cruises set their cargo down at a port; the other kinds end anywhere in
    // the destination system.
    bool endsAtPort() const { return kind == kDelivery || kind == kPassengers; }
    // Bounties, pirate groups and creatures: ships wait at the destination to be destroyed.
    bool isHunt() const { return kind == kBounty || kind == kPirateGroup || kind == kCreature; }
    // The named pilot a hunt is after, or -1 for kinds that hunt none.
    int huntedPilot() const;

    friend bool operator==(const CivilianMission&, const CivilianMission&) = default;
};

// The running mission of a record: its ends, cargo, the hunted ships, the completion
// dialogue and the payment. Ship owner numbers are left to the manager.
std::unique_ptr<Mission> toMission(const CivilianMission& record, MissionsContext& game);

}  // namespace vantrell
