#include "economy/CounterButtons.h"

#include "shell/Game.h"
#include "ui/Panel.h"

namespace vantrell {

bool runCounterButtons(Game& game, Panel& panel, int buyButton, int sellButton, int doneButton, double heldRate,
                       const std::function<void(int, int)>& trade) {
    const int clicked = panel.update();
    trade(panel.pushButton(buyButton).holdRepeat(heldRate), panel.pushButton(sellButton).holdRepeat(heldRate));
    trade(clicked == buyButton ? 1 : 0, clicked == sellButton ? 1 : 0);
    if (clicked != doneButton) return true;
    game.setGameState(kStatePlanet);
    return false;
}

}  // namespace vantrell
