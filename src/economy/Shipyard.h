#pragma once

#include <string>
#include <vector>

namespace vantrell {

struct EconomyContext;
class Ship;
class ShipClass;

// The shipyard's rules and its memory between screens: which classes the current system
// sells, what a class costs after trading in the player's ship, whether the player may buy
// it, and the purchase itself. The class being bought waits here, with its cost, while the
// player names the new ship; the class being inspected waits here while its specifications
// are open.
class Shipyard {
public:
    static constexpr int kNoClass = -1;

    // Class indices sold in the current system, in catalogue order.
    static std::vector<int> offers(const EconomyContext& game);
    // The class's price less the trade-in value of the player's ship; negative when the old
    // ship is worth more.
    static double cost(const ShipClass& shipClass, const Ship& current);
    // The cost in whole credits, as the shipyard shows it.
    static int finalPrice(const ShipClass& shipClass, const Ship& current);
    // A ship is bought when the price is affordable and it is not the class already flown.
    static bool canBuy(double price, double credits, int classIndex, const Ship& current);

    // Remembers the class and its cost for the naming screen; false (nothing remembered) when
    // the purchase is refused.
    bool choose(const EconomyContext& game, int classIndex);
    // Pays the remembered cost and puts a new ship of the chosen class, so named, in place of
    // the player's; its weapons and upgrades went into the trade-in. False, and nothing
    // changes, for an empty name or without a chosen class.
    bool completePurchase(EconomyContext& game, const std::string& name);

    int chosenClass = kNoClass;
    double chosenCost = 0.0;
    int inspectedClass = kNoClass;
};

}  // namespace vantrell
