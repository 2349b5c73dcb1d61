#include "flight/Traffic.h"

#include <cmath>

#include "catalog/ShipCatalog.h"
#include "flight/PilotRoster.h"
#include "flight/SpaceScene.h"
#include "shell/Game.h"

namespace vantrell::traffic {

namespace {

constexpr double kToRadians = 0.017453292;

double coinSignedOffset(GameRandom& random, int range) {
    const bool negative = random.draw() % 2 != 0;
    const int size = random.draw() % range;
    return negative ? -size : size;
}

}  // namespace

Ship& spawnFromTemplate(Game& game, int t) {
    const PilotTemplate& recipe = game.roster->pilotTemplate(t);
    const ShipClass& shipClass = game.shipClasses->shipClass(recipe.shipClass);
    const std::string name = recipe.name.empty() ? shipClass.name : recipe.name;
    GameRandom& random = game.random;
    const double x = coinSignedOffset(random, 2000);
    const double y = coinSignedOffset(random, 2000);
    const double heading = random.upTo(359.0);
    const double speed = random.upTo(shipClass.maxSpeed);
    Ship& ship = game.space->addShip(std::make_unique<Ship>(game, recipe.shipClass, -1, name, x, y));
    ship.setHeading(heading);
    ship.vx = static_cast<int>(speed * std::cos(heading * kToRadians));
    ship.vy = static_cast<int>(-speed * std::sin(heading * kToRadians));
    ship.government = recipe.government;
    ship.pilotTemplate = t;
    for (size_t i = 0; i < recipe.weapons.size(); ++i) {
        for (int n = 0; n < recipe.weapons[i]; ++n) {
            if (!ship.addWeapon(static_cast<int>(i), false)) break;
        }
    }
    return ship;
}

}  // namespace vantrell::traffic
