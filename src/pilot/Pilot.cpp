/*
 * Keeps the pilot record's books. consume turns each game event into counter updates, cargo
 * additions, or the hit and kill rules, and those rules move long-term and recent standing through
 * changeStanding. The standing vectors are sized from the government catalogue at construction.
 * recordHit and recordKill dereference the stored catalogue pointer and loop over its governments,
 * so the catalogue must outlive the pilot. dump prints the record as pilot.* key=value lines.
 */
#include "pilot/Pilot.h"

#include <ostream>

#include "galaxy/Governments.h"
#include "media/Counter.h"

namespace vantrell {

Pilot::Pilot(const Governments& governments)
    : standing(static_cast<size_t>(governments.count()), 10.0),
      recentStanding(static_cast<size_t>(governments.count()), 0.0),
      governments_(&governments) {
    // Every government starts at 10. The independents start at 100 and the pirates at -100, but
    // each is set only when the catalogue is large enough to hold that index.
    if (governments.count() > kGovernmentIndependent) standing[kGovernmentIndependent] = 100.0;
    if (governments.count() > kGovernmentPirate) standing[kGovernmentPirate] = -100.0;
}

void Pilot::consume(const GameEvent& e) {
    switch (e.kind) {
        case GameEventKind::ShotFired:
            countOne(shotsFired);
            if (e.missile) countOne(missilesFired);
            break;
        case GameEventKind::ShipHit:
            if (e.byPlayer) recordHit(e.government, e.missionShip, e.systemGovernment);
            break;
        case GameEventKind::ShipKilled:
            if (e.byPlayer) recordKill(e.government, e.missionShip, e.systemGovernment, e.value);
            break;
        case GameEventKind::PlayerFlew:
            distanceTraveled += e.value;
            break;
        case GameEventKind::LeapStarted:
            countOne(quantumLeaps);
            break;
        case GameEventKind::CargoPickedUp:
            // An event naming no known commodity is dropped, and its value is truncated to whole
            // tons.
            if (e.index >= 0 && e.index < kCommodityCount)
                cargo[static_cast<size_t>(e.index)] += static_cast<int>(e.value);
            break;
        default:
            break;
    }
}

void Pilot::changeStanding(int government, double longTerm, double recent) {
    standing[static_cast<size_t>(government)] += longTerm;
    recentStanding[static_cast<size_t>(government)] += recent;
}

void Pilot::recordHit(int a, bool missionShip, int g) {
    countOne(shotsHit);
    const Governments& governments = *governments_;
    if (missionShip || !governments.valid(a)) return;
    // A hit in the struck government's own system costs it 0.25, and elsewhere 0.5. Each enemy of
    // the struck government gains and each ally loses 0.5, or 0.25 when that enemy or ally governs
    // the system.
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

void Pilot::recordKill(int a, bool missionShip, int g, double v) {
    countOne(shipsDestroyed);
    const Governments& governments = *governments_;
    if (!missionShip && governments.valid(a)) {
        // Worked example: v = 8 in a system governed by another government. The struck government
        // loses 4. The system's government, if an enemy, gains 4 long-term and 2 recent. Other
        // enemies gain 2 and 1. Allies lose 4 when governing the system, otherwise 2.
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
    // Deadliness grows by the value even for mission ships and for governments the catalogue does
    // not know.
    deadliness += v;
}

void Pilot::clearRecentStanding() {
    std::fill(recentStanding.begin(), recentStanding.end(), 0.0);
}

bool Pilot::isRecentlyOffended(int government) const {
    // An index outside the recent-standing vector counts as not offended, so the method is never
    // false-positive for it.
    return government >= 0 && static_cast<size_t>(government) < recentStanding.size() &&
           recentStanding[static_cast<size_t>(government)] < kOffendedBelow;
}

int Pilot::cargoTotal() const {
    int total = 0;
    for (int tons : cargo) total += tons;
    return total;
}

void Pilot::dump(std::ostream& out) const {
    out << "pilot.name=" << name << '\n';
    out << "pilot.credits=" << credits << '\n';
    out << "pilot.rank=" << rankText << '\n';
    out << "pilot.awards=";
    // Award names are joined with " | "; an empty list leaves the value empty.
    for (size_t i = 0; i < awards.size(); ++i) out << (i == 0 ? "" : " | ") << awards[i]->name;
    out << '\n';
    out << "pilot.shotsFired=" << shotsFired << '\n';
    out << "pilot.missilesFired=" << missilesFired << '\n';
    out << "pilot.shotsHit=" << shotsHit << '\n';
    out << "pilot.shipsDestroyed=" << shipsDestroyed << '\n';
    out << "pilot.deadliness=" << deadliness << '\n';
    // There is one line per government index, e.g. pilot.standing.3=-12.5.
    for (size_t i = 0; i < standing.size(); ++i) out << "pilot.standing." << i << '=' << standing[i] << '\n';
}

}  // namespace vantrell
