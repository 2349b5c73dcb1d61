#pragma once

#include <functional>

namespace vantrell {

struct EconomyContext;
class InputManager;
class Panel;

// The buying and selling every shop shares: a held "Buy" or "Sell" repeats at its rate,
// heldMultiplier units a repeat, and a click trades one unit. trade(buyUnits, sellUnits) does
// the shop's own buying and selling. Answers the panel's clicked button, or -1.
int runCounter(Panel& panel, int buyButton, int sellButton, double heldRate, int heldMultiplier,
               const std::function<void(int, int)>& trade);

// B buys and S sells units a frame while down.
void tradeOnKeys(const InputManager& input, int units, const std::function<void(int, int)>& trade);

// The counter with its "Done", which goes back to the planet hub. False once "Done" was
// clicked: the screen is leaving.
bool runCounterButtons(EconomyContext& game, Panel& panel, int buyButton, int sellButton, int doneButton,
                       double heldRate, const std::function<void(int, int)>& trade);

}  // namespace vantrell
