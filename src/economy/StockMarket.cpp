/*
 * Builds and advances the stock market. The constructor sets up four sector indices and the global
 * index, then founds a company in each of the twenty slots. advanceDay walks every sector and the
 * global index first, so each company's step uses today's levels. A company already bankrupt is
 * written off from the pilot's holdings and replaced in the same slot; the others walk by the
 * global level times their sector level. lastLevel is overwritten by every founding and every
 * step, so it ends as the factor of the last slot handled.
 */
#include "economy/StockMarket.h"

#include <cctype>
#include <ostream>

#include "economy/CompanyName.h"
#include "media/GameRandom.h"
#include "pilot/Pilot.h"

namespace vantrell {

namespace {

// Bounds and steps written as float literals were tuned in single precision and are kept
// exactly as that stored them.
EconomicIndex sectorIndex(const char* name, double maximum, double minimum, double maximumVelocity,
                          double step, double valueScale, double noiseScale) {
    return {.name = name,
            .maximum = maximum,
            .minimum = minimum,
            .maximumVelocity = maximumVelocity,
            .step = step,
            .valueScale = valueScale,
            .trendScale = 3.0,
            .noiseScale = noiseScale};
}

std::array<EconomicIndex, StockMarket::kSectors> initialSectors() {
    return {sectorIndex("Tech", 5.0, 0.1f, 0.5, 0.05f, 10.0, 1.0),
            sectorIndex("Med", 2.0, 0.5, 0.2f, 0.01f, 50.0, 1.0),
            sectorIndex("Food", 1.5, 0.75, 0.02f, 0.002f, 20.0, 0.2f),
            sectorIndex("Weapons", 2.0, 0.5, 0.5, 0.01f, 200.0, 1.0)};
}

EconomicIndex initialGlobal() {
    return {.name = "Global", .maximum = 3.0, .minimum = 0.3f, .maximumVelocity = 0.02f, .step = 0.004f};
}

}  // namespace

StockMarket::StockMarket(GameRandom& random) : sectors(initialSectors()), global(initialGlobal()) {
    for (int slot = 0; slot < kStocks; ++slot) found(slot, random);
}

double StockMarket::marketLevel(const Stock& stock) const {
    return global.level * sectors[static_cast<size_t>(stock.sector)].level;
}

void StockMarket::found(int slot, GameRandom& random) {
    Stock stock;
    // The modulo keeps the sector within the four sector indices.
    stock.sector = random.draw() % kSectors;
    const EconomicIndex& sector = sectors[static_cast<size_t>(stock.sector)];
    std::string name = generateCompanyName(random);
    // The generated name's first letter is made upper-case, then the sector's name is appended,
    // giving a name that ends in " Tech", " Med" and so on.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    stock.name = name + " " + sector.name;
    stock.value = random.upTo(sector.valueScale);
    stock.trend = random.plusMinus(0.0);
    stock.trendLimit = random.upTo(sector.trendScale) + 1.0;
    stock.noise = random.upTo(sector.noiseScale);
    lastLevel = marketLevel(stock);
    stock.price = stock.value * lastLevel;
    // A fresh Stock's history is all zeros, so a new company starts with zeros followed by its
    // first price as the newest entry.
    stock.pushHistory();
    stocks[static_cast<size_t>(slot)] = stock;
}

void StockMarket::writeOff(int slot, Pilot& pilot) {
    int& held = pilot.shares[static_cast<size_t>(slot)];
    // Only a holding of at least one share produces the notice; the shares are removed with no
    // refund.
    if (held <= 0) return;
    pilot.bankruptNotice = true;
    // Names are joined by commas, giving "A Tech, B Food", until the stock screen clears the list.
    if (!pilot.bankruptList.empty()) pilot.bankruptList += ", ";
    pilot.bankruptList += stocks[static_cast<size_t>(slot)].name;
    held = 0;
}

void StockMarket::advanceDay(GameRandom& random, Pilot& pilot) {
    for (EconomicIndex& sector : sectors) sector.walk(random);
    global.walk(random);
    for (int slot = 0; slot < kStocks; ++slot) {
        Stock& stock = stocks[static_cast<size_t>(slot)];
        // Bankruptcy is tested on the previous day's price, before this day's walk, so a company
        // that falls below the line today stays listed and tradable until the next day.
        if (stock.bankrupt()) {
            writeOff(slot, pilot);
            found(slot, random);
        } else {
            lastLevel = marketLevel(stock);
            stock.walk(random, lastLevel);
        }
    }
}

void StockMarket::dump(std::ostream& out) const {
    out << "market.global=" << global.level << '\n';
    out << "market.global.level=" << global.level << '\n';
    out << "market.global.velocity=" << global.velocity << '\n';
    for (int i = 0; i < kSectors; ++i)
        out << "market.sector." << i << ".level=" << sectors[static_cast<size_t>(i)].level << '\n';
    for (int i = 0; i < kStocks; ++i) {
        const Stock& stock = stocks[static_cast<size_t>(i)];
        out << "stock." << i << ".name=" << stock.name << '\n';
        out << "stock." << i << ".sector=" << stock.sector << '\n';
        out << "stock." << i << ".price=" << stock.price << '\n';
    }
}

}  // namespace vantrell
