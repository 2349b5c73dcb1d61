/*
 * Combines the fixed government relations with the pilot's standings to say how a government
 * regards the player. resentsPilot is the shared test, and a government number outside the
 * standings reads as standing 0, so it never resents on standing alone.
 */
#include "galaxy/Relations.h"

#include "pilot/Pilot.h"

namespace vantrell {

double Relations::pilotStanding(int government) const {
    const bool known = government >= 0 && static_cast<size_t>(government) < pilot_->standing.size();
    return known ? pilot_->standing[static_cast<size_t>(government)] : 0.0;
}

bool Relations::resentsPilot(int government, bool countRecentOffence) const {
    if (pilotStanding(government) < 0.0) return true;
    return countRecentOffence && pilot_->isRecentlyOffended(government);
}

Relations::Regard Relations::towardsPlayer(int government, int playerShipGovernment,
                                           bool countRecentOffence) const {
    // Resentment outranks alliance, so an allied government the pilot has offended is still an
    // enemy.
    if (resentsPilot(government, countRecentOffence)) return kEnemy;
    return isAlly(playerShipGovernment, government) ? kFriendly : kNeutral;
}

bool Relations::hostileToPlayer(int government, int playerShipGovernment) const {
    return isEnemy(government, playerShipGovernment) || resentsPilot(government, true);
}

}  // namespace vantrell
