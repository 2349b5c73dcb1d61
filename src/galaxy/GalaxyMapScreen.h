#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "galaxy/GalaxyMapPainter.h"
#include "shell/Screen.h"
#include "ui/Panel.h"

namespace vantrell {

// The galaxy map: the player picks a destination and plans a route with the mouse, zooms
// and scrolls, and either engages the next link of the route (after a quantum leap) or
// goes back to the mission board or the flight that opened it. After a leap the player may
// also stay: Escape or the stay button end the leap where it stands, in the same system. Route, destination and view live in the
// Galaxy, so they outlast a visit.
class GalaxyMapScreen : public Screen {
public:
    // The stay button exists only after a leap, in the jump mode.
    enum ButtonIndex { kMainButton = 0, kZoomIn, kZoomOut, kLeft, kRight, kUp, kDown, kStay };
    static constexpr int kInfoRows = 7;

    explicit GalaxyMapScreen(Game& game) : painter_(game) {}

    void build(Game& game) override;
    void frame(Game& game) override;
    void tearDown(Game& game) override;

private:
    void addButtons(Game& game);
    void addViewButtons(Panel& side);
    // The value labels of one information block, owned by the side panel.
    using InfoBlock = std::array<Label*, kInfoRows>;

    // A boxed block of caption and value rows under a heading.
    InfoBlock addInfoBlock(Game& game, int headingY, const std::string& heading);
    void fillInfoBlocks(const Game& game);
    void fillInfoBlock(const Game& game, const InfoBlock& block, int system);
    // Escape, or the stay button after a leap: the way back to where the map was opened from.
    bool wantsBack(const Game& game, int clicked) const;
    void goBack(Game& game);
    void pickWithMouse(Game& game);
    void zoomWithWheel(Game& game);
    void scrollAtEdges(Game& game);
    void pressButton(Game& game, int button);
    void engage(Game& game);
    void backToFlight(Game& game);
    void stayInSystem(Game& game);
    void draw(Game& game);

    GalaxyMapPainter painter_;
    std::unique_ptr<Panel> mapPanel_;
    std::unique_ptr<Panel> sidePanel_;
    std::vector<int> markedSystems_;
    InfoBlock currentBlock_{};
    InfoBlock destinationBlock_{};
};

}  // namespace vantrell
