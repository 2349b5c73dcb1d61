#pragma once

#include <array>
#include <iosfwd>

#include "economy/EconomicIndex.h"
#include "economy/Stock.h"

namespace vantrell {

class GameRandom;
class Pilot;

// The galaxy-wide market of twenty companies in four sectors. Every jump between systems is
// one market day. The indices live from start-up to shutdown; the companies travel with the
// pilot file, so a slot's index is the company's identity in the pilot's holdings.
class StockMarket {
public:
    static constexpr int kSectors = 4;
    static constexpr int kStocks = 20;

    // The indices at their starting levels and a company founded in every slot.
    explicit StockMarket(GameRandom& random);

    // The indices walk, then every company: one already below the bankruptcy line is
    // replaced by a new company, the pilot losing any shares in it and being told so on the
    // next visit to the stock screen.
    void advanceDay(GameRandom& random, Pilot& pilot);
    // The global level times the company's sector level.
    double marketLevel(const Stock& stock) const;
    // market.* and stock.* keys for scripts and tools.
    void dump(std::ostream& out) const;

    std::array<EconomicIndex, kSectors> sectors;
    EconomicIndex global;
    std::array<Stock, kStocks> stocks;
    // The level factor the last stock step or founding used; pilot files carry it.
    double lastLevel = 1.0;

private:
    void found(int slot, GameRandom& random);
    void writeOff(int slot, Pilot& pilot);
};

}  // namespace vantrell
