/*
 * Boarding checks run in order. A missing or destroyed ship, or the player's own, fails silently.
 * Next, a ship that is not disabled, or one out of range, fails with a logged message. Success
 * records the boarded handle, reports the event and switches the game to the boarding state.
 * Scanning and plundering both pick the highest-indexed commodity with cargo, so they speak of the
 * same hold entry.
 */
#include "flight/Transporter.h"

#include <algorithm>
#include <cmath>

#include "economy/CommodityTable.h"
#include "flight/FlightContext.h"
#include "flight/MessageLog.h"
#include "flight/SpaceScene.h"

namespace vantrell::transporter {

bool tryBoard(FlightContext& game, const Ship* ship) {
    SpaceScene& scene = *game.space;
    const Ship* player = scene.playerShip();
    if (!ship || ship->destroyed || !player || ship == player) return false;
    if (!ship->disabled) {
        game.messages->addMessage("Ship must be disabled to use transporter.");
        return false;
    }
    // A ship exactly 200 px away counts as out of range.
    if (std::hypot(ship->x - player->x, ship->y - player->y) >= kRange) {
        game.messages->addMessage("Ship is out of transporter range.");
        return false;
    }
    scene.boarded = ship->handle;
    scene.reportAbout(GameEventKind::ShipBoarded, *ship, true);
    game.setGameState(kStateBoarding);
    return true;
}

int plunderable(const Ship& ship) {
    // Walks down from the highest index, so the first non-empty entry found wins.
    for (int k = CommodityTable::kCount - 1; k >= 0; --k) {
        if (ship.cargo[static_cast<size_t>(k)] > 0) return k;
    }
    return -1;
}

std::string scanText(const Ship& ship, const CommodityTable& commodities) {
    std::string text = ship.name + " within transporter range.\n\n";
    const int k = plunderable(ship);
    if (k < 0) return text + "Scanners indicate that their ship contains nothing of value.";
    return text + "Scanners indicate that " + std::to_string(ship.cargo[static_cast<size_t>(k)]) +
           " tons of " + commodities.name(k) + " are in their cargo hold.\n\n";
}

std::string plunder(Ship& ship, int freeTons, const CommodityTable& commodities, SpaceScene& scene) {
    const int k = plunderable(ship);
    if (k < 0) return "";
    // This is checked after the empty-hold test, so an empty ship answers with an empty line even
    // when there is no room.
    if (freeTons < 1) return "There is no room aboard your ship!";
    int& held = ship.cargo[static_cast<size_t>(k)];
    const int offered = held;
    // With 30 free tons and 50 held, 30 are taken and 20 are left behind.
    const int taken = std::min(freeTons, offered);
    held -= taken;
    // The event carries the commodity index and the tons taken.
    scene.report(GameEvent(GameEventKind::CargoPickedUp).at(k).worth(taken));
    const std::string tons = std::to_string(taken) + " tons of " + commodities.name(k) + " taken";
    if (taken < offered) return tons + ", but " + std::to_string(offered - taken) + " tons were left behind.";
    return tons + ".";
}

}  // namespace vantrell::transporter
