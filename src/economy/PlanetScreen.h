#pragma once

#include <memory>

#include "shell/Screen.h"
#include "ui/Panel.h"

namespace vantrell {

// The hub of a landed planet or station: the shipyard, the outfitters, the trade goods, the
// stock market and the mission board are reached from here, and "Leave Planet" takes off
// beside the planet with the ship fully restored. Opening it brings the planet's prices up
// to date.
class PlanetScreen : public Screen {
public:
    enum ButtonIndex { kShipyard = 0, kUpgrades, kWeapons, kTrade, kStocks, kLeave, kMissionBoard };

    void build(Game& game) override;
    void frame(Game& game) override;
    void tearDown(Game& game) override;

private:
    void act(Game& game, int clicked);
    void leavePlanet(Game& game);

    std::unique_ptr<Panel> panel_;
};

}  // namespace vantrell
