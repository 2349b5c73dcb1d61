#pragma once

#include <string>

namespace vantrell {

class PriceModel;
class Planet;
class Pilot;

// The pilot's hold and purse against one planet's market, one unit at a time: every unit
// moves the planet's price before the next is quoted. A unit that cannot be had is skipped
// without a word; the rest are still tried.
class CommodityTrade {
public:
    // Quotes below this are too small to trade.
    static constexpr double kSmallestPrice = 0.5;

    CommodityTrade(const PriceModel& prices, Planet& planet, Pilot& pilot, int cargoCapacity)
        : prices_(prices), planet_(planet), pilot_(pilot), cargoCapacity_(cargoCapacity) {}

    // Needs the credits and room in the hold for each unit; answers the units bought.
    int buy(int k, int units);
    // Answers the units sold.
    int sell(int k, int units);
    // Unit after unit, each at its own price, until the credits, the hold or the goods held
    // run out; answers the units traded.
    int buyMost(int k);
    int sellMost(int k);
    // Why not one more unit could be bought now, in one line; empty when it could.
    std::string whyNotBuy(int k) const;

private:
    bool buyOne(int k);
    bool sellOne(int k);

    const PriceModel& prices_;
    Planet& planet_;
    Pilot& pilot_;
    int cargoCapacity_;
};

}  // namespace vantrell
