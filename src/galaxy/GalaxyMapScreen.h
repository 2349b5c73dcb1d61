#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "flight/FlightContext.h"
#include "galaxy/GalaxyMapPainter.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace vantrell {

// The galaxy map: the player picks a destination and plans a route with the mouse, zooms
// and scrolls, and either engages the next link of the route (after a quantum leap) or
// goes back to the mission board or the flight that opened it. After a leap the player may
// also stay: Escape or the stay button end the leap where it stands, in the same system. Route, destination
// and view live in the Galaxy, so they outlast a visit. A system is also found by name: the "Find" field (a
// click or Tab gives it the keys) centres the map on the name typed so far, Enter picks it as a left click
// would, and Escape clears the field without closing the map. The map pans by dragging it and with the arrow
// keys held.
class GalaxyMapScreen : public ContextScreen<FlightContext> {
public:
    // The stay button exists only after a leap, in the jump mode.
    enum ButtonIndex { kMainButton = 0, kZoomIn, kZoomOut, kLeft, kRight, kUp, kDown, kStay };
    static constexpr int kInfoRows = 7;

    explicit GalaxyMapScreen(FlightContext& game) : ContextScreen(game), painter_(game) {}

    void build(FlightContext& game) override;
    void frame(FlightContext& game) override;
    void tearDown(FlightContext& game) override;

    // What the built screen shows.
    const TextEntry& findField() const { return *find_; }

private:
    void addButtons(FlightContext& game);
    void addViewButtons(Panel& side);
    // The value labels of one information block, owned by the side panel.
    using InfoBlock = std::array<Label*, kInfoRows>;

    // A boxed block of caption and value rows under a heading.
    InfoBlock addInfoBlock(FlightContext& game, int headingY, const std::string& heading);
    void fillInfoBlocks(const FlightContext& game);
    void fillInfoBlock(const FlightContext& game, const InfoBlock& block, int system);
    // Escape, or the stay button after a leap: the way back to where the map was opened from.
    bool wantsBack(const FlightContext& game, int clicked) const;
    void goBack(FlightContext& game);
    void pickWithMouse(FlightContext& game);
    // A left button held and moved over the map drags it; its release then picks nothing.
    void dragWithMouse(FlightContext& game);
    void scrollWithKeys(FlightContext& game);
    // Before the panel's update: the field takes the keys while it has the focus, so the main
    // button's hot key rests (Shift makes capitals, M may be typed).
    void lendKeysToFind(FlightContext& game);
    // Whether it took this frame's Escape (which then does not close the map).
    bool findByName(FlightContext& game);
    void zoomWithWheel(FlightContext& game);
    void scrollAtEdges(FlightContext& game);
    void pressButton(FlightContext& game, int button);
    void engage(FlightContext& game);
    void backToFlight(FlightContext& game);
    void stayInSystem(FlightContext& game);
    void draw(FlightContext& game);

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
