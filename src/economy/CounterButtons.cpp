/*
 * Button and key handling shared by the shop counters. Each screen passes a trade callback taking
 * buy and sell units. runCounter forwards held-button repeats and then single clicks to that
 * callback, and runCounterButtons adds the Done button that returns to the planet hub.
 */
#include "economy/CounterButtons.h"

#include "economy/EconomyContext.h"
#include "media/InputManager.h"
#include "ui/Panel.h"

namespace vantrell {

int runCounter(Panel& panel, int buyButton, int sellButton, double heldRate, int heldMultiplier,
               const std::function<void(int, int)>& trade) {
    const int clicked = panel.update();
    // Held repeats are traded first and the click second, so one call can invoke trade twice.
    trade(panel.pushButton(buyButton).holdRepeat(heldRate) * heldMultiplier,
          panel.pushButton(sellButton).holdRepeat(heldRate) * heldMultiplier);
    trade(clicked == buyButton ? 1 : 0, clicked == sellButton ? 1 : 0);
    return clicked;
}

void tradeOnKeys(const InputManager& input, int units, const std::function<void(int, int)>& trade) {
    trade(input.keyDown(kKeyB) ? units : 0, input.keyDown(kKeyS) ? units : 0);
}

bool runCounterButtons(EconomyContext& game, Panel& panel, int buyButton, int sellButton, int doneButton,
                       double heldRate, const std::function<void(int, int)>& trade) {
    if (runCounter(panel, buyButton, sellButton, heldRate, 1, trade) != doneButton) return true;
    // Only a click on Done changes state; any other click leaves the counter running.
    game.setGameState(kStatePlanet);
    return false;
}

}  // namespace vantrell
