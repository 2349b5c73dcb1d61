#include "economy/Economy.h"

#include <ostream>
#include <vector>

#include "economy/CommodityTable.h"
#include "economy/PriceModel.h"
#include "economy/StockMarket.h"
#include "flight/SpaceScene.h"
#include "galaxy/Galaxy.h"
#include "pilot/Pilot.h"
#include "shell/Game.h"

namespace vantrell::economy {

void advanceMarketDays(Game& game, int days) {
    for (int day = 0; day < days; ++day) game.stockMarket->advanceDay(game.random, *game.pilot);
}

void bringPricesForward(Game& game, Planet& planet) {
    PriceModel::bringPricesForward(planet, game.galaxy->jumpCount);
}

bool checkPricesAfterLoad(Game& game) {
    return PriceModel::checkPricesAfterLoad(*game.galaxy);
}

// The space scene's landing candidate stays put while the player is on the planet.
Planet* landedPlanet(const Game& game) {
    if (!game.space || !game.galaxy || !game.galaxy->systemEntered()) return nullptr;
    const int index = game.space->landingCandidate;
    auto& planets = game.galaxy->current().planets;
    return index >= 0 && static_cast<size_t>(index) < planets.size()
               ? planets[static_cast<size_t>(index)].get()
               : nullptr;
}

namespace {

void joinCounts(const std::vector<int>& counts, std::ostream& out) {
    const char* separator = "";
    for (size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] == 0) continue;
        out << separator << i << ':' << counts[i];
        separator = ",";
    }
}

void dumpHoldings(const Pilot& pilot, std::ostream& out) {
    for (size_t i = 0; i < pilot.shares.size(); ++i) {
        out << "shares." << i << '=' << pilot.shares[i] << '\n';
        out << "shareCost." << i << '=' << pilot.shareCost[i] << '\n';
    }
}

// Weapons as index:count pairs and upgrades by index, both in catalogue order.
void dumpOutfit(const Ship& ship, std::ostream& out) {
    out << "outfit.guns=";
    joinCounts(ship.gunCounts, out);
    out << "\noutfit.missiles=";
    joinCounts(ship.missileCounts, out);
    out << "\noutfit.upgrades=";
    for (size_t i = 0; i < ship.installedUpgrades.size(); ++i)
        out << (i ? "," : "") << ship.installedUpgrades[i];
    out << '\n';
}

}  // namespace

void dump(const Game& game, std::ostream& out) {
    if (game.stockMarket) game.stockMarket->dump(out);
    if (game.pilot) dumpHoldings(*game.pilot, out);
    if (game.space && game.space->playerShip()) dumpOutfit(*game.space->playerShip(), out);
    const Planet* planet = landedPlanet(game);
    if (!planet || !game.commodities) return;
    const PriceModel prices(*game.commodities);
    out << "planet.name=" << planet->name << '\n';
    out << "planet.lastPriceDay=" << planet->lastPriceDay << '\n';
    for (int k = 0; k < CommodityTable::kCount; ++k)
        out << "planet.price." << k << '=' << prices.sellPrice(*planet, k) << '\n';
}

}  // namespace vantrell::economy
