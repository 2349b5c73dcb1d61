/*
 * Entry points the rest of the game uses into the economy, plus a text dump of its state. The
 * first functions forward to StockMarket and PriceModel with the context's galaxy and pilot.
 * landedPlanet and isPlanetside decide whether there is a planet to report on. dump writes
 * key=value lines for the market, the pilot's shares, credits and cargo, the ship's outfit and,
 * when commodities are loaded, the landing candidate's prices.
 */
#include "economy/Economy.h"

#include <algorithm>
#include <iterator>
#include <ostream>
#include <vector>

#include "economy/CommodityTable.h"
#include "economy/EconomyContext.h"
#include "economy/PriceModel.h"
#include "economy/StockMarket.h"
#include "flight/SpaceScene.h"
#include "galaxy/Galaxy.h"
#include "pilot/Pilot.h"

namespace vantrell::economy {

void advanceMarketDays(EconomyContext& game, int days) {
    // One StockMarket::advanceDay for each day; zero or a negative number of days does nothing.
    for (int day = 0; day < days; ++day) game.stockMarket->advanceDay(game.random, *game.pilot);
}

void bringPricesForward(EconomyContext& game, Planet& planet) {
    // The galaxy's jump count is the clock that prices are brought forward to.
    PriceModel::bringPricesForward(planet, game.galaxy->jumpCount);
}

bool checkPricesAfterLoad(EconomyContext& game) {
    return PriceModel::checkPricesAfterLoad(*game.galaxy);
}

// The space scene's landing candidate stays put while the player is on the planet.
Planet* landedPlanet(const EconomyContext& game) {
    if (!game.space || !game.galaxy) return nullptr;
    return game.galaxy->currentPlanet(game.space->landingCandidate);
}

bool isPlanetside(int gameState) {
    // The screens counted as being on a planet. In any other state dumpLanding reports -1.
    constexpr int kPlanetStates[] = {kStatePlanet,   kStateTrade,       kStateStocks,    kStateStockHistory,
                                     kStateUpgrades, kStateShipyard,    kStateShipSpecs, kStateWeapons,
                                     kStateNameShip, kStateMissionBoard};
    return std::ranges::find(kPlanetStates, gameState) != std::end(kPlanetStates);
}

namespace {

void joinCounts(const std::vector<int>& counts, std::ostream& out) {
    const char* separator = "";
    for (size_t i = 0; i < counts.size(); ++i) {
        // Zero counts are skipped, so counts {0, 2, 0, 1} print as "1:2,3:1".
        if (counts[i] == 0) continue;
        out << separator << i << ':' << counts[i];
        separator = ",";
    }
}

void dumpHoldings(const Pilot& pilot, std::ostream& out) {
    for (size_t i = 0; i < pilot.shares.size(); ++i) {
        out << "shares." << i << '=' << pilot.shares[i] << '\n';
        // Both vectors are read at the same index, so shareCost needs at least as many entries as
        // shares.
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

void dumpNearestPort(const EconomyContext& game, const PriceModel& prices, std::ostream& out) {
    const Planet* planet = landedPlanet(game);
    if (!planet) return;
    out << "planet.name=" << planet->name << '\n';
    out << "planet.lastPriceDay=" << planet->lastPriceDay << '\n';
    for (int k = 0; k < CommodityTable::kCount; ++k)
        out << "planet.price." << k << '=' << prices.sellPrice(*planet, k) << '\n';
}

// landed.* are -1 in flight; price.* appear only on a planet.
void dumpLanding(const EconomyContext& game, const PriceModel& prices, std::ostream& out) {
    // dumpNearestPort prints the landing candidate in any state, but these lines need a planetside
    // state too.
    const Planet* planet = isPlanetside(game.gameState()) ? landedPlanet(game) : nullptr;
    out << "landed.system=" << (planet ? game.galaxy->currentSystem : -1) << '\n';
    out << "landed.planet=" << (planet ? game.space->landingCandidate : -1) << '\n';
    if (!planet) return;
    for (int k = 0; k < CommodityTable::kCount; ++k) {
        out << "price.sell." << k << '=' << prices.sellPrice(*planet, k) << '\n';
        out << "price.buy." << k << '=' << prices.buyPrice(*planet, k) << '\n';
        out << "price.factor." << k << '=' << planet->currentPrice[static_cast<size_t>(k)] << '\n';
    }
}

// Credits to the cent even in the millions.
void dumpHold(const Pilot& pilot, std::ostream& out) {
    // At the default precision of 6, 1234567.89 would print as 1.23457e+06. The old precision is
    // restored so the later lines keep it.
    const std::streamsize precision = out.precision(15);
    out << "credits=" << pilot.credits << '\n';
    out.precision(precision);
    for (int k = 0; k < CommodityTable::kCount; ++k)
        out << "cargo." << k << '=' << pilot.cargo[static_cast<size_t>(k)] << '\n';
}

}  // namespace

// Each section is skipped when its part of the context is missing. The prices come last, since
// they need the commodity table.
void dump(const EconomyContext& game, std::ostream& out) {
    if (game.stockMarket) game.stockMarket->dump(out);
    if (game.pilot) {
        dumpHoldings(*game.pilot, out);
        dumpHold(*game.pilot, out);
    }
    if (game.space && game.space->playerShip()) dumpOutfit(*game.space->playerShip(), out);
    if (!game.commodities) return;
    // The PriceModel here exists only to quote prices for the dump.
    const PriceModel prices(*game.commodities);
    dumpNearestPort(game, prices, out);
    dumpLanding(game, prices, out);
}

}  // namespace vantrell::economy
