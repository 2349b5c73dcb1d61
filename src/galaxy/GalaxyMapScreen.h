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
// goes back to the mission board or the flight that opened it. Route, destination and view live in the
// Galaxy, so they outlast a visit. A system is also found by name: the "Find" field (a click or
// Tab gives it the keys) centres the map on the name typed so far, and Enter picks it as a
// left click would. The map pans by dragging it and with the arrow keys held.
class GalaxyMapScreen : public Screen {
public:
    enum ButtonIndex { kMainButton = 0, kZoomIn, kZoomOut, kLeft, kRight, kUp, kDown };
    static constexpr int kInfoRows = 7;

    explicit GalaxyMapScreen(Game& game) : painter_(game) {}

    void build(Game& game) override;
    void frame(Game& game) override;
    void tearDown(Game& game) override;

    // What the built screen shows.
    const TextEntry& findField() const { return *find_; }

private:
    void addButtons(Game& game);
    // The value labels of one information block, owned by the side panel.
    using InfoBlock = std::array<Label*, kInfoRows>;

    // A boxed block of caption and value rows under a heading.
    InfoBlock addInfoBlock(Game& game, int headingY, const std::string& heading);
    void fillInfoBlocks(const Game& game);
    void fillInfoBlock(const Game& game, const InfoBlock& block, int system);
    void pickWithMouse(Game& game);
    // A left button held and moved over the map drags it; its release then picks nothing.
    void dragWithMouse(Game& game);
    void scrollWithKeys(Game& game);
    // Before the panel's update: the field takes the keys while it has the focus, so the main
    // button's hot key rests (Shift makes capitals, M may be typed).
    void lendKeysToFind(Game& game);
    void findByName(Game& game);
    void zoomWithWheel(Game& game);
    void scrollAtEdges(Game& game);
    void pressButton(Game& game, int button);
    void engage(Game& game);
    void backToFlight(Game& game);
    void draw(Game& game);

    GalaxyMapPainter painter_;
    std::unique_ptr<Panel> mapPanel_;
    std::unique_ptr<Panel> sidePanel_;
    std::vector<int> markedSystems_;
    std::vector<int> missionSystems_;
    TextEntry* find_ = nullptr;
    std::string lastFind_;
    int mainHotKey_ = Button::kNoHotKey;
    bool dragging_ = false;
    int dragX_ = 0;
    int dragY_ = 0;
    InfoBlock currentBlock_{};
    InfoBlock destinationBlock_{};
};

}  // namespace vantrell
