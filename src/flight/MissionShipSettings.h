#pragma once

namespace vantrell {

// What a mission says about one of its ships, and how the computer pilots read it: a ship
// without an owner mission ignores the settings and gets the answers of an ordinary ship.
struct MissionShipSettings {
    int owner = -1;  // the owning mission's number; -1 for none
    int shipId = -1;
    bool mayFlee = true;
    bool attackableByOthers = true;
    bool attackableByTeam = true;
    bool attacksOthers = true;
    bool attacksTeam = true;
    bool followsPlayer = false;
    int followId = -1;  // the ship id of the leader to follow
    int attackId = -1;  // the ship id of the team mate to attack
    bool hostile = false;

    bool owned() const { return owner >= 0; }
    bool sameOwner(const MissionShipSettings& other) const { return owned() && owner == other.owner; }
    // Ships outside missions always may.
    bool canFlee() const { return !owned() || mayFlee; }
    bool followingPlayer() const { return owned() && followsPlayer; }
    int leaderId() const { return owned() ? followId : -1; }
    int teamTargetId() const { return owned() ? attackId : -1; }
};

}  // namespace vantrell
