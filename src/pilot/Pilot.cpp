#include "pilot/Pilot.h"

#include <ostream>

#include "flight/Ship.h"
#include "galaxy/Governments.h"

namespace vantrell {

Pilot::Pilot(int governmentCount)
    : standing(static_cast<size_t>(governmentCount), 10.0), recentStanding(static_cast<size_t>(governmentCount), 0.0) {
    if (governmentCount > kGovernmentIndependent) standing[kGovernmentIndependent] = 100.0;
    if (governmentCount > kGovernmentPirate) standing[kGovernmentPirate] = -100.0;
}

void Pilot::changeStanding(int government, double longTerm, double recent) {
    standing[static_cast<size_t>(government)] += longTerm;
    recentStanding[static_cast<size_t>(government)] += recent;
}

void Pilot::recordHit(const Ship& ship, int g, const Governments& governments) {
    ++shotsHit;
    if (ship.owningMission) return;
    const int a = ship.government;
    if (!governments.valid(a)) return;
    const double own = a == g ? 0.25 : 0.5;
    changeStanding(a, -own, -own);
    for (int i = 0; i < governments.count(); ++i) {
        const double amount = i == g ? 0.25 : 0.5;
        if (governments.isEnemy(i, a)) {
            changeStanding(i, amount, amount);
        } else if (governments.isAlly(i, a)) {
            changeStanding(i, -amount, -amount);
        }
    }
}

void Pilot::recordKill(const Ship& ship, int g, double v, const Governments& governments) {
    ++shipsDestroyed;
    const int a = ship.government;
    if (!ship.owningMission && governments.valid(a)) {
        const double own = a == g ? v : v / 2.0;
        changeStanding(a, -own, -own);
        for (int i = 0; i < governments.count(); ++i) {
            if (governments.isEnemy(i, a)) {
                if (i == g) {
                    changeStanding(i, v / 2.0, v / 4.0);
                } else {
                    changeStanding(i, v / 4.0, v / 8.0);
                }
            } else if (governments.isAlly(i, a)) {
                const double amount = i == g ? v / 2.0 : v / 4.0;
                changeStanding(i, -amount, -amount);
            }
        }
    }
    deadliness += v;
}

void Pilot::clearRecentStanding() { std::fill(recentStanding.begin(), recentStanding.end(), 0.0); }

bool Pilot::isRecentlyOffended(int government) const {
    return government >= 0 && static_cast<size_t>(government) < recentStanding.size() &&
           recentStanding[static_cast<size_t>(government)] < kOffendedBelow;
}

Pilot::Relation Pilot::relation(int government, int playerShipGovernment, const Governments& governments,
                                bool countRecentOffence) const {
    const bool known = government >= 0 && static_cast<size_t>(government) < standing.size();
    if (known && standing[static_cast<size_t>(government)] < 0) return kEnemy;
    if (countRecentOffence && isRecentlyOffended(government)) return kEnemy;
    return governments.isAlly(playerShipGovernment, government) ? kFriendly : kNeutral;
}

int Pilot::cargoTotal() const {
    int total = 0;
    for (int tons : cargo) total += tons;
    return total;
}

void Pilot::dump(std::ostream& out) const {
    out << "pilot.name=" << name << '\n';
    out << "pilot.credits=" << credits << '\n';
    out << "pilot.shotsFired=" << shotsFired << '\n';
    out << "pilot.missilesFired=" << missilesFired << '\n';
    out << "pilot.shotsHit=" << shotsHit << '\n';
    out << "pilot.shipsDestroyed=" << shipsDestroyed << '\n';
    out << "pilot.deadliness=" << deadliness << '\n';
    for (size_t i = 0; i < standing.size(); ++i) out << "pilot.standing." << i << '=' << standing[i] << '\n';
}

}  // namespace vantrell
