#pragma once

#include <memory>

#include "economy/EconomyContext.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace vantrell {

// The hub of a landed planet or station: the shipyard, the outfitters, the trade goods, the
// stock market and the mission board are reached from here, and "Leave Planet" takes off
// beside the planet with the ship fully restored. Opening it brings the planet's prices up
// to date.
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

    std::unique_ptr<Panel> panel_;
};

}  // namespace vantrell
