#include "PilotFileFuzzTarget.h"

#include <vector>

#include "economy/PriceModel.h"
#include "economy/StockHistoryScreen.h"
#include "galaxy/Governments.h"
#include "galaxy/Planet.h"
#include "galaxy/Relations.h"
#include "media/BinaryReader.h"
#include "media/BinaryWriter.h"
#include "media/NumberFormat.h"
#include "pilot/Pilot.h"
#include "pilot/PilotInfoTexts.h"

namespace vantrell {

namespace {

// What the screens and the market make of every number an accepted file holds: the pilot's
// texts, money, each company's graph, each port's prices brought up to the file's day. Run
// under the float-cast-overflow sanitizer, a number the reader should have refused stops here.
void showEveryNumber(const PilotFile& f) {
    const Governments governments;
    Pilot pilot(governments);
    pilot.shotsFired = f.shotsFired;
    pilot.shotsHit = f.shotsHit;
    for (size_t g = 0; g < f.standing.size() && g < pilot.standing.size(); ++g)
        pilot.standing[g] = f.standing[g];
    pilotinfo::accuracyText(pilot);
    pilotinfo::relationsText(governments, Relations(governments, pilot));
    formatDecimal(f.deadliness);
    for (const double money : {f.credits, f.distanceTraveled}) formatMoney(money, false, false);
    for (const double cost : f.shareCost) formatMoney(cost, true, true);
    StockHistoryScreen::Graph graph;
    for (const SavedStock& stock : f.stocks) {
        formatMoney(stock.price, true, true);
        StockHistoryScreen::graphPoints(stock.history, graph);
    }
    for (const SavedSystem& system : f.systems) {
        for (const SavedPlanet& saved : system.planets) {
            Planet planet;
            planet.lastPriceDay = saved.lastPriceDay;
            for (size_t k = 0; k < saved.prices.size() && k < planet.currentPrice.size(); ++k)
                planet.currentPrice[k] = saved.prices[k];
            PriceModel::bringPricesForward(planet, f.jumpCount);
        }
    }
}

}  // namespace

PilotFileLimits fuzzLimits() {
    PilotFileLimits l;
    l.shipClasses = 30;
    l.governments = 5;
    l.weapons = 27;
    l.upgrades = 35;
    l.installedUpgrades = 35;
    l.commodities = 10;
    l.companies = 20;
    l.sectors = 4;
    // As large as the game's galaxy, so that real saves are read whole and mutated from there.
    l.planetsPerSystem.assign(100, 3);
    l.plotMissions = 8;
    l.civilianMissions = 4;
    l.pirateFleets = 11;
    l.bountyTargets = 21;
    l.creatures = 12;
    return l;
}

bool fuzzPilotFile(const uint8_t* data, size_t size) {
    BinaryReader reader(std::vector<uint8_t>(data, data + size));
    PilotFile file;
    if (!file.read(reader, fuzzLimits())) return !reader.error().empty();
    showEveryNumber(file);
    // A text keeps only what precedes its first zero byte, so the written file may be shorter;
    // from then on writing and reading change nothing.
    BinaryWriter written;
    file.write(written);
    BinaryReader again(written.bytes());
    PilotFile reread;
    if (!reread.read(again, fuzzLimits())) return false;
    BinaryWriter rewritten;
    reread.write(rewritten);
    return rewritten.bytes() == written.bytes();
}

}  // namespace vantrell
