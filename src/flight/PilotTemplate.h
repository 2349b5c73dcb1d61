#pragma once

#include <string>
#include <vector>

namespace vantrell {

inline constexpr int kRolePirate = 0;  // pirates and monsters
inline constexpr int kRoleNavy = 1;
inline constexpr int kRolePassive = 2;  // traders and civilians: never look for a fight, only answer one
inline constexpr int kRoleHunter = 3;   // hunters, syndicate and alliance ships

// The recipe for a computer-controlled ship: its class, owner, fitting, worth, nerve and how
// often it turns up as ordinary traffic.
struct PilotTemplate {
    std::string name;
    double value = 0.0;  // standing and deadliness gained for destroying it
    int shipClass = 0;
    // One count per catalogue weapon. Fitting stops at the class's limits, so a large count
    // means "as many as fit".
    std::vector<int> weapons;
    int government = 0;
    int fleeThreshold = 0;  // percent of integrity below which the ship runs
    int role = kRolePirate;
    double weight = 0.0;  // traffic weight; after start-up the weights of one government sum to 1
};

}  // namespace vantrell
