#pragma once

#include "flight/Ship.h"

namespace vantrell {

// What missions say about a computer ship and about the current system. A ship's mission
// settings live in its behaviour flags and numbers; a ship without an owner mission ignores
// them and gets the answers of an ordinary ship.
namespace mission_rules {

inline bool hasMission(const Ship& s) { return s.owningMission != nullptr; }
inline bool flag(const Ship& s, int index) { return s.behaviourFlags[static_cast<size_t>(index)]; }

// Ships outside missions always may.
inline bool mayFlee(const Ship& s) { return !hasMission(s) || flag(s, 0); }
inline bool attackableByOthers(const Ship& s) { return flag(s, 1); }
inline bool attackableByTeam(const Ship& s) { return flag(s, 2); }
inline bool attacksOthers(const Ship& s) { return flag(s, 3); }
inline bool attacksTeam(const Ship& s) { return flag(s, 4); }
inline bool followsPlayer(const Ship& s) { return hasMission(s) && s.sixthBehaviourFlag; }
inline int followId(const Ship& s) { return hasMission(s) ? s.missionBehaviour : -1; }
inline int attackId(const Ship& s) { return hasMission(s) ? s.secondMissionBehaviour : -1; }
inline bool hostile(const Ship& s) { return s.lastBehaviourFlag; }

}  // namespace mission_rules

}  // namespace vantrell
