#pragma once

#include "galaxy/Governments.h"

namespace vantrell {

class Pilot;

// The one answer to "how does X regard Y": government to government from the fixed
// relations, and a government to the player from those relations and the pilot's standing.
// The radar, the labels, the galaxy map, landing, targeting and the computer pilots all ask
// here.
class Relations {
public:
    enum Regard { kNeutral = 0, kFriendly = 1, kEnemy = 2 };

    Relations(const Governments& governments, const Pilot& pilot)
        : governments_(&governments), pilot_(&pilot) {}

    // a's view of b; false when either number is outside the list.
    bool isEnemy(int a, int b) const { return governments_->isEnemy(a, b); }
    bool isAlly(int a, int b) const { return governments_->isAlly(a, b); }
    // How a government regards the player, who flies under playerShipGovernment: an enemy
    // when the pilot's standing with it is negative (or, where a recent offence counts,
    // after one), a friend when it is an ally of the player's ship's government, else
    // neutral.
    Regard towardsPlayer(int government, int playerShipGovernment, bool countRecentOffence) const;
    // Whether the government's ships go for the player: an enemy of the player's ship's
    // government, or offended by the pilot for good or recently.
    bool hostileToPlayer(int government, int playerShipGovernment) const;
    // The pilot's long-term standing with a government, as the pilot info screen lists it;
    // 0 for a number outside the list.
    double pilotStanding(int government) const;

private:
    bool resentsPilot(int government, bool countRecentOffence) const;

    const Governments* governments_;
    const Pilot* pilot_;
};

}  // namespace vantrell
