#pragma once

#include <functional>

namespace vantrell {

class Game;
class Panel;

// The counter every shop shares: a held "Buy" or "Sell" repeats at its rate, a click trades
// one unit, and "Done" goes back to the planet hub. trade(buyUnits, sellUnits) does the
// shop's own buying and selling. False once "Done" was clicked: the screen is leaving.
bool runCounterButtons(Game& game, Panel& panel, int buyButton, int sellButton, int doneButton, double heldRate,
                       const std::function<void(int, int)>& trade);

}  // namespace vantrell
