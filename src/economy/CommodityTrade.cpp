/*
 * Carries out market trades one unit at a time. buy, sell, buyMost and sellMost all loop over
 * buyOne or sellOne. Each of these takes a fresh quote, checks the quote, credits, hold space or
 * stock, moves one ton and its price between pilot and planet, and reports the trade to the
 * PriceModel so the next quote reflects it. whyNotBuy runs buyOne's checks in the same order to
 * explain a refusal.
 */
#include "economy/CommodityTrade.h"

#include "economy/PriceModel.h"
#include "galaxy/Planet.h"
#include "media/NumberFormat.h"
#include "pilot/Pilot.h"

namespace vantrell {

int CommodityTrade::buy(int k, int units) {
    int bought = 0;
    for (int unit = 0; unit < units; ++unit) bought += buyOne(k);
    return bought;
}

int CommodityTrade::buyMost(int k) {
    int bought = 0;
    while (buyOne(k)) ++bought;
    return bought;
}

int CommodityTrade::sellMost(int k) {
    int sold = 0;
    while (sellOne(k)) ++sold;
    return sold;
}

int CommodityTrade::sell(int k, int units) {
    int sold = 0;
    for (int unit = 0; unit < units; ++unit) sold += sellOne(k);
    return sold;
}

std::string CommodityTrade::whyNotBuy(int k) const {
    const double price = prices_.buyPrice(planet_, k);
    if (price < kSmallestPrice) return "Not traded here.";
    if (pilot_.cargoTotal() >= cargoCapacity_) return "No free space in the hold.";
    if (price > pilot_.credits) return "Not enough credits: one ton costs " + formatMoney(price, false, true) + ".";
    return "";
}

bool CommodityTrade::buyOne(int k) {
    const double price = prices_.buyPrice(planet_, k);
    if (price < kSmallestPrice || price > pilot_.credits || pilot_.cargoTotal() >= cargoCapacity_)
        return false;
    // The paid record gets the count held before this unit, so this call must come before the
    // increment.
    pilot_.paid.bought(k, price, pilot_.cargo[static_cast<size_t>(k)]);
    ++pilot_.cargo[static_cast<size_t>(k)];
    pilot_.credits -= price;
    prices_.recordPurchase(planet_, k);
    return true;
}

// An unknown commodity quotes -1 and is refused before its hold slot is looked at.
bool CommodityTrade::sellOne(int k) {
    const double price = prices_.sellPrice(planet_, k);
    if (price < kSmallestPrice || pilot_.cargo[static_cast<size_t>(k)] == 0) return false;
    // As with buying, the record sees the count held before this unit leaves the hold.
    pilot_.paid.sold(k, pilot_.cargo[static_cast<size_t>(k)]);
    --pilot_.cargo[static_cast<size_t>(k)];
    pilot_.credits += price;
    prices_.recordSale(planet_, k);
    return true;
}

}  // namespace vantrell
