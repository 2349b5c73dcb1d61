#pragma once

#include <memory>

#include "economy/EconomyContext.h"
#include "media/Picture.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace vantrell {

// The hub of a landed planet or station: the shipyard, the outfitters, the trade goods, the
// stock market and the mission board are reached from here, and "Leave Planet" takes off
// beside the planet with the ship fully restored. Opening it brings the planet's prices up
// to date. In the space the buttons and the three scenes leave free, the port shows itself:
// its own picture in a recess and one line about it.
class PlanetScreen : public ContextScreen<EconomyContext> {
public:
    using ContextScreen::ContextScreen;
    enum ButtonIndex { kShipyard = 0, kUpgrades, kWeapons, kTrade, kStocks, kLeave, kMissionBoard };

    void build(EconomyContext& game) override;
    void frame(EconomyContext& game) override;
    void tearDown(EconomyContext& game) override;

private:
    void act(EconomyContext& game, int clicked);
    void leavePlanet(EconomyContext& game);
    void addPortView(EconomyContext& game);
    void drawPort();

    std::unique_ptr<Panel> panel_;
    std::unique_ptr<Picture> port_;
};

}  // namespace vantrell
