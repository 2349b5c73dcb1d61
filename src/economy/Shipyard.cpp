/*
 * Carries out the shipyard's rules. offers asks the catalogue for the classes sold at the current
 * system's tech level and government, cost takes the player ship's trade-in value off a class's
 * price, and canBuy checks that the price is affordable and that the class is not the one already
 * flown. choose stores chosenClass and chosenCost only after those checks pass. completePurchase
 * later spends that stored cost, swaps in the new ship and resets both fields, so choose must run
 * first.
 */
#include "economy/Shipyard.h"

#include <memory>

#include "catalog/ShipCatalog.h"
#include "economy/EconomyContext.h"
#include "flight/CurrentSystem.h"
#include "flight/SpaceScene.h"
#include "galaxy/StarSystem.h"
#include "pilot/Pilot.h"

namespace vantrell {

std::vector<int> Shipyard::offers(const EconomyContext& game) {
    const StarSystem* system = currentSystem(game);
    // Without a current system nothing is offered.
    if (!system) return {};
    return game.shipClasses->classesSoldAt(system->techLevel, system->government);
}

double Shipyard::cost(const ShipClass& shipClass, const Ship& current) {
    return shipClass.price - current.tradeInValue();
}

int Shipyard::finalPrice(const ShipClass& shipClass, const Ship& current) {
    // The cast truncates toward zero: a cost of 1234.9 becomes 1234, and -50.7 becomes -50.
    return static_cast<int>(cost(shipClass, current));
}

bool Shipyard::canBuy(double price, double credits, int classIndex, const Ship& current) {
    return price <= credits && classIndex != current.classIndex;
}

bool Shipyard::choose(const EconomyContext& game, int classIndex) {
    const Ship* current = game.space->playerShip();
    if (!current || !game.shipClasses->valid(classIndex)) return false;
    const double price = cost(game.shipClasses->shipClass(classIndex), *current);
    if (!canBuy(price, game.pilot->credits, classIndex, *current)) return false;
    chosenClass = classIndex;
    chosenCost = price;
    return true;
}

bool Shipyard::completePurchase(EconomyContext& game, const std::string& name) {
    const Ship* current = game.space->playerShip();
    if (name.empty() || !current || !game.shipClasses->valid(chosenClass)) return false;
    game.pilot->credits -= chosenCost;
    auto bought =
        std::make_unique<Ship>(game, chosenClass, current->government, name, current->x, current->y);
    // The new ship takes the old one's government and position; the old ship is handed to
    // replacePlayerShip.
    game.space->replacePlayerShip(std::move(bought));
    chosenClass = kNoClass;
    chosenCost = 0.0;
    return true;
}

}  // namespace vantrell
