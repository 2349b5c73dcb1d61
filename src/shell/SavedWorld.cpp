/*
 * Copies the running world into a PilotFile image and back. capture fills one image through a
 * helper each for the ship, pilot, galaxy, missions and stocks. apply runs the matching helpers in
 * that same order and then checks prices, so the player's ship is replaced before the pilot's
 * state is written and the price check sees the restored galaxy. limitsFor gives the bounds a file
 * is read against. The apply helpers index the world's lists by the image's counts, so the image
 * must already have been read against limits(game).
 */
#include "shell/SavedWorld.h"

#include <algorithm>

#include "catalog/ShipCatalog.h"
#include "catalog/UpgradeCatalog.h"
#include "catalog/WeaponCatalog.h"
#include "economy/CommodityCount.h"
#include "economy/Economy.h"
#include "economy/StockMarket.h"
#include "flight/SpaceScene.h"
#include "galaxy/Galaxy.h"
#include "galaxy/Governments.h"
#include "media/SoundSystem.h"
#include "missions/CivilianMission.h"
#include "missions/MissionRecord.h"
#include "missions/OfferGenerator.h"
#include "pilot/Pilot.h"
#include "shell/Game.h"

namespace vantrell::savedworld {

namespace {

// A loaded ship starts here, as every new ship of the player does.
constexpr double kLoadedShipX = 200.0;
constexpr double kLoadedShipY = 200.0;

// Saved entries overwrite a list from its start and extend it beyond its length; a list is
// never shortened.
template <typename List, typename Saved>
void overwriteFromStart(List& list, const Saved& saved) {
    // For example, with a list of 3 and 5 saved entries, indices 0 to 2 are overwritten and 3 and
    // 4 are appended when the list can grow; a fixed-size array just drops them. With 2 saved
    // entries, index 2 keeps its old value.
    for (size_t i = 0; i < saved.size(); ++i) {
        if (i < list.size()) {
            list[i] = saved[i];
        } else if constexpr (requires { list.push_back(saved[i]); }) {
            list.push_back(saved[i]);
        }
    }
}

// Copies a fixed-size array's elements into a vector of the same element type, the form the
// image's fields hold.
template <typename Array>
auto asVector(const Array& values) {
    return std::vector<typename Array::value_type>(values.begin(), values.end());
}

void captureShip(const Ship& ship, PilotFile& f) {
    f.shipClass = ship.classIndex;
    f.shipName = ship.name;
    f.shipGovernment = ship.government;
    f.missileRateFactor = ship.missileRateFactor;
    f.cannons = ship.cannonsFitted;
    f.turrets = ship.turretsFitted;
    f.guns = ship.gunCounts;
    f.missiles = ship.missileCounts;
    f.upgrades = ship.installedUpgrades;
}

void capturePilot(const Game& game, PilotFile& f) {
    const Pilot& p = *game.pilot;
    f.shotsFired = p.shotsFired;
    f.missilesFired = p.missilesFired;
    f.shipsDestroyed = p.shipsDestroyed;
    f.shotsHit = p.shotsHit;
    f.distanceTraveled = p.distanceTraveled;
    f.rankText = p.rankText;
    f.quantumLeaps = p.quantumLeaps;
    // Awards are appended, so the image must start empty, as the one made in capture does.
    for (const auto& award : p.awards) f.awards.push_back({award->description, award->picture, award->name});
    f.gameSpeed = game.timing.gameSpeed;
    f.name = p.name;
    f.currentSystem = game.galaxy->currentSystem;
    f.jumpCount = game.galaxy->jumpCount;
    f.deadliness = p.deadliness;
    f.credits = p.credits;
    f.standing = p.standing;
    f.reserved = p.reserved;
    f.cargo = asVector(p.cargo);
    f.shares = asVector(p.shares);
    f.shareCost = asVector(p.shareCost);
    f.ambientVolume = game.sound->settings.ambienceVolume;
    f.effectsVolume = game.sound->settings.effectsVolume;
}

void captureGalaxy(const Galaxy& galaxy, PilotFile& f) {
    // One SavedSystem per system in index order, with planets in each system's own order, so
    // applyGalaxy can match them back by position alone.
    for (int s = 0; s < galaxy.systemCount(); ++s) {
        const StarSystem& system = galaxy.system(s);
        SavedSystem& saved = f.systems.emplace_back();
        saved.government = system.government;
        for (const auto& planet : system.planets)
            saved.planets.push_back({planet->lastPriceDay, asVector(planet->currentPrice)});
    }
}

void captureMissions(const MissionRecord& missions, PilotFile& f) {
    f.activePlotMissions = missions.activePlot();
    f.availablePlotMissions = missions.availablePlot();
    // Civilian missions are stored by value through their records; applyMissions rebuilds each
    // from its copy.
    for (int k = 0; k < missions.civilianCount(); ++k)
        f.civilianMissions.push_back(missions.civilianRecord(k));
}

// The plot's progress is replaced and every civilian mission is rebuilt from its record.
void applyMissions(const PilotFile& f, MissionRecord& missions) {
    missions.restorePlot(f.activePlotMissions, f.availablePlotMissions);
    // Removing first keeps the restored missions from adding to those already running.
    missions.removeAllCivilian();
    for (const CivilianMission& m : f.civilianMissions)
        missions.addCivilian(std::make_unique<CivilianMission>(m));
}

void captureStocks(const StockMarket& market, PilotFile& f) {
    f.marketLevel = market.lastLevel;
    for (const Stock& stock : market.stocks) {
        f.stocks.push_back({.history = stock.history,
                            .trendLimit = stock.trendLimit,
                            .name = stock.name,
                            .price = stock.price,
                            .trend = stock.trend,
                            .sector = stock.sector,
                            .value = stock.value,
                            .noise = stock.noise});
    }
}

// A fresh ship at the fixed starting point replaces the player's ship. Its fittings are written
// afterwards, the mass is recomputed once the counts are in place so it matches the restored
// fittings, and restoreAll comes last to refill it.
void applyShip(const PilotFile& f, Game& game) {
    auto fresh =
        std::make_unique<Ship>(game, f.shipClass, f.shipGovernment, f.shipName, kLoadedShipX, kLoadedShipY);
    Ship& ship = game.space->replacePlayerShip(std::move(fresh));
    ship.missileRateFactor = f.missileRateFactor;
    ship.cannonsFitted = f.cannons;
    ship.turretsFitted = f.turrets;
    overwriteFromStart(ship.gunCounts, f.guns);
    overwriteFromStart(ship.missileCounts, f.missiles);
    overwriteFromStart(ship.installedUpgrades, f.upgrades);
    ship.recomputeMass();
    ship.restoreAll();
}

void applyPilot(const PilotFile& f, Game& game) {
    Pilot& p = *game.pilot;
    p.shotsFired = f.shotsFired;
    p.missilesFired = f.missilesFired;
    p.shipsDestroyed = f.shipsDestroyed;
    p.shotsHit = f.shotsHit;
    p.distanceTraveled = f.distanceTraveled;
    p.rankText = f.rankText;
    p.quantumLeaps = f.quantumLeaps;
    // Awards are cleared and rebuilt, so a load replaces the current list rather than adding to
    // it.
    p.awards.clear();
    for (const SavedAward& award : f.awards)
        p.awards.push_back(std::make_unique<Award>(Award{award.name, award.description, award.picture}));
    game.timing.gameSpeed = f.gameSpeed;
    p.name = f.name;
    p.deadliness = f.deadliness;
    p.credits = f.credits;
    // Standing, cargo and shares go through overwriteFromStart, so an image with fewer entries
    // leaves the later ones as they were.
    overwriteFromStart(p.standing, f.standing);
    p.clearRecentStanding();
    p.reserved = f.reserved;
    overwriteFromStart(p.cargo, f.cargo);
    p.paid.clear();
    overwriteFromStart(p.shares, f.shares);
    overwriteFromStart(p.shareCost, f.shareCost);
    game.sound->settings.ambienceVolume = f.ambientVolume;
    game.sound->settings.effectsVolume = f.effectsVolume;
}

void applyGalaxy(const PilotFile& f, Galaxy& galaxy) {
    // The pictures belong to the system being left; the next entry loads the new one's.
    galaxy.releasePlanetPictures();
    // The current system, the jump count and each system's government and planet prices are set by
    // index from the image.
    galaxy.currentSystem = f.currentSystem;
    galaxy.jumpCount = f.jumpCount;
    for (size_t s = 0; s < f.systems.size(); ++s) {
        StarSystem& system = galaxy.system(static_cast<int>(s));
        system.government = f.systems[s].government;
        for (size_t p = 0; p < f.systems[s].planets.size(); ++p) {
            Planet& planet = *system.planets[p];
            planet.lastPriceDay = f.systems[s].planets[p].lastPriceDay;
            overwriteFromStart(planet.currentPrice, f.systems[s].planets[p].prices);
        }
    }
    // Any route and destination from before the load are dropped; destination becomes -1.
    galaxy.route.clear();
    galaxy.destination = -1;
}

void applyStocks(const PilotFile& f, StockMarket& market) {
    market.lastLevel = f.marketLevel;
    // Stocks are matched by position; every field of each saved stock is copied over.
    for (size_t i = 0; i < f.stocks.size(); ++i) {
        const SavedStock& saved = f.stocks[i];
        Stock& stock = market.stocks[i];
        stock.history = saved.history;
        stock.trendLimit = saved.trendLimit;
        stock.name = saved.name;
        stock.price = saved.price;
        stock.trend = saved.trend;
        stock.sector = saved.sector;
        stock.value = saved.value;
        stock.noise = saved.noise;
    }
}

}  // namespace

// Reads through the game's ship, galaxy, mission and market objects, so all of them and the
// player's ship must exist.
PilotFile capture(const Game& game) {
    PilotFile f;
    captureShip(*game.space->playerShip(), f);
    capturePilot(game, f);
    captureGalaxy(*game.galaxy, f);
    captureMissions(*game.missionRecord, f);
    captureStocks(*game.stockMarket, f);
    return f;
}

// The planet bound is per system: a galaxy whose three systems hold 2, 0 and 5 planets gives
// planetsPerSystem {2, 0, 5}. The installed upgrades are bounded by the catalogue's size, like the
// upgrades themselves.
PilotFileLimits limitsFor(int shipClasses, int governments, int weapons, int upgrades, const Galaxy& galaxy,
                          int plotMissions) {
    PilotFileLimits l;
    l.shipClasses = shipClasses;
    l.governments = governments;
    l.weapons = weapons;
    l.upgrades = upgrades;
    l.installedUpgrades = upgrades;
    l.commodities = kCommodityCount;
    l.companies = StockMarket::kStocks;
    l.sectors = StockMarket::kSectors;
    for (int s = 0; s < galaxy.systemCount(); ++s)
        l.planetsPerSystem.push_back(static_cast<int>(galaxy.system(s).planets.size()));
    l.plotMissions = plotMissions;
    l.civilianMissions = kCivilianMissionCapacity;
    l.pirateFleets = OfferGenerator::kPirateFleets;
    l.bountyTargets = OfferGenerator::kBountyTargets;
    l.creatures = OfferGenerator::kCreatures;
    return l;
}

PilotFileLimits limits(const Game& game) {
    return limitsFor(game.shipClasses->count(), game.governments->count(), game.weapons->count(),
                     game.upgrades->count(), *game.galaxy, game.missionRecord->plotCount());
}

void apply(const PilotFile& file, Game& game) {
    applyShip(file, game);
    applyPilot(file, game);
    applyGalaxy(file, *game.galaxy);
    applyMissions(file, *game.missionRecord);
    applyStocks(file, *game.stockMarket);
    // Runs last so the check sees the restored prices, systems and pilot.
    economy::checkPricesAfterLoad(game);
}

}  // namespace vantrell::savedworld
