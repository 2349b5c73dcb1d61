/*
 * Runs the galaxy map screen between build, which lays out the map panel, the side panel's
 * buttons, two information blocks and the find field, and tearDown, which drops them; frame relies
 * on them existing. Each frame reads the mouse and keys in a fixed order, lets the side panel
 * report a clicked button, then either leaves through goBack, the main button or engage, or
 * applies a view button and draws. Route, destination and view are changed through the Galaxy; the
 * screen keeps only drag, find and hot-key state and the mission lists taken at build.
 */
#include "galaxy/GalaxyMapScreen.h"

#include <cmath>
#include <cstdlib>

#include "events/WorldMoves.h"
#include "flight/FlightContext.h"
#include "galaxy/Galaxy.h"
#include "galaxy/Governments.h"
#include "media/Bindings.h"
#include "media/Font.h"
#include "media/InputManager.h"
#include "missions/MissionRules.h"

namespace vantrell {

namespace {

constexpr int kMapLeft = 200;
constexpr int kMapSize = 600;
constexpr int kSideWidth = 201;
constexpr int kSideHeight = 601;
constexpr int kCurrentHeadingY = 75;
constexpr int kDestinationHeadingY = 240;
constexpr int kBlockLeft = 15;
constexpr int kBlockWidth = 170;
constexpr int kBlockHeight = 120;
constexpr int kHeadingX = 30;
constexpr int kCaptionX = 30;
constexpr int kValueX = 105;
constexpr int kRowStep = 15;
// The row order here must match the values fillInfoBlock lists.
constexpr const char* kRowCaptions[GalaxyMapScreen::kInfoRows] = {
    "Name:", "Government:", "Tech Level:", "Status:", "Ports:", "Traffic:", "Pirates:"};
constexpr const char* kRelationWords[] = {"Neutral", "Friendly", "Enemy"};

constexpr double kWheelZoom = 1.15;
constexpr double kButtonZoom = 1.4;
constexpr double kButtonScroll = 50.0;
constexpr double kEdgeScrollSpeed = 200.0;
// Cursor positions past which the view scrolls: below 5 on either axis, or past 795 across and 595
// down.
constexpr int kEdgeLow = 5;
constexpr int kEdgeHighX = 795;
constexpr int kEdgeHighY = 595;
constexpr double kTooltipDelay = 0.5;
// Under the destination block, clear of the scroll buttons.
constexpr int kStayButtonY = 395;
// Window pixels a second the arrow keys pan by, whatever the zoom.
constexpr double kKeyScrollSpeed = 500.0;
// A press moved further than this is a drag, not a click.
constexpr int kDragSlop = 4;
// The find field, in the side panel's free space between the two information blocks.
constexpr int kFindCaptionX = 30;
constexpr int kFindCaptionY = 207;
constexpr int kFindX = 30;
constexpr int kFindY = 220;
constexpr int kFindMaxChars = 12;

}  // namespace

void GalaxyMapScreen::build(FlightContext& game) {
    Galaxy& galaxy = *game.galaxy;
    // Planet pictures are let go while the map is open; backToFlight loads them again.
    galaxy.releasePlanetPictures();
    // Both mission lists are taken once here, so they stay as they were for the whole visit.
    markedSystems_ = game.missions->destinationSystems();
    missionSystems_ = game.missions->runningDestinations();
    galaxy.centreOnCurrent();
    mapPanel_ = std::make_unique<Panel>(game, kMapSize, kMapSize, kMapLeft, 0, false, "");
    mapPanel_->addPictureBox(kMapSize, kMapSize, 0, 0, false, game.paths.art("galaxy.jpg"));
    sidePanel_ = std::make_unique<Panel>(game, kSideWidth, kSideHeight, 0, 0, false, "");
    // Buttons come first and in ButtonIndex order (main, the six view buttons, then Stay), since
    // frame and pressButton compare the panel's clicked index with those values.
    addButtons(game);
    currentBlock_ = addInfoBlock(game, kCurrentHeadingY, "Current System:");
    destinationBlock_ = addInfoBlock(game, kDestinationHeadingY, "Final Destination:");
    sidePanel_->addLabel(kFindCaptionX, kFindCaptionY, game.fonts->smallBlueFont, "Find: Tab, then a name",
                         false);
    find_ = &sidePanel_->addTextEntry(kFindMaxChars, kFindX, kFindY, game.fonts->smallFont, false, false);
    find_->setFocused(false);
    lastFind_.clear();
    dragging_ = false;
    // Saved so lendKeysToFind can give the hot key back once the field lets go of the keys.
    mainHotKey_ = sidePanel_->pushButton(kMainButton).hotKey();
    fillInfoBlocks(game);
}

void GalaxyMapScreen::addButtons(FlightContext& game) {
    Panel& side = *sidePanel_;
    if (game.galaxy->mapMissionMode) {
        side.addPushButton(150, 0, 25, 25, Button::TextKind, "Back", kKeyM)
            .setTooltip("Back to missions.", kTooltipDelay);
    } else if (game.galaxy->mapPlanMode) {
        // The map opened from flight closes on the key that opened it.
        side.addPushButton(150, 0, 25, 25, Button::TextKind, "Back", kKeyM)
            .setTooltip("Back to flight.", kTooltipDelay);
    } else {
        const int leapKey = (*game.bindings)[Bindings::QuantumSpeed].keyCode();
        side.addPushButton(150, 0, 25, 25, Button::TextKind, "Engage", leapKey)
            .setTooltip("Enter next system.", kTooltipDelay);
    }
    addViewButtons(side);
    if (!game.galaxy->mapMissionMode && !game.galaxy->mapPlanMode) {
        // Without a next link "Engage" does nothing; this keeps the player from being shut in.
        side.addPushButton(150, 0, 25, kStayButtonY, Button::TextKind, "Stay in System")
            .setTooltip("End the leap and fly on here.", kTooltipDelay);
    }
}

// A text button's face and shadow stand 28 pixels tall, so Zoom Out sits a button's pitch
// below Zoom In, as the arrow buttons above them do, instead of under its shadow.
void GalaxyMapScreen::addViewButtons(Panel& side) {
    side.addPushButton(100, 0, 50, 525, Button::TextKind, "Zoom In");
    side.addPushButton(100, 0, 50, 555, Button::TextKind, "Zoom Out");
    side.addPushButton(60, 0, 40, 460, Button::TextKind, "Left");
    side.addPushButton(60, 0, 100, 460, Button::TextKind, "Right");
    side.addPushButton(60, 0, 70, 430, Button::TextKind, "Up");
    side.addPushButton(60, 0, 70, 490, Button::TextKind, "Down");
}

GalaxyMapScreen::InfoBlock GalaxyMapScreen::addInfoBlock(FlightContext& game, int headingY,
                                                         const std::string& heading) {
    Panel& side = *sidePanel_;
    Fonts& fonts = *game.fonts;
    // For the current block at 75 the frame spans 86 to 206 and the rows sit at 90 to 180, leaving
    // 207 to 239 for the find field before the destination heading at 240.
    side.addInsetFrame(kBlockLeft, headingY + 11, kBlockWidth, kBlockHeight);
    side.addLabel(kHeadingX, headingY, fonts.smallFont, heading, false);
    InfoBlock values{};
    for (int row = 0; row < kInfoRows; ++row) {
        const int y = headingY + kRowStep * (row + 1);
        side.addLabel(kCaptionX, y, fonts.smallBlueFont, kRowCaptions[row], false);
        // Only the value labels are kept; the side panel owns them, so the pointers die with it.
        values[static_cast<size_t>(row)] = &side.addLabel(kValueX, y, fonts.smallFont, "", false);
    }
    return values;
}

void GalaxyMapScreen::fillInfoBlocks(const FlightContext& game) {
    fillInfoBlock(game, currentBlock_, game.galaxy->currentSystem);
    fillInfoBlock(game, destinationBlock_, game.galaxy->destination);
}

void GalaxyMapScreen::fillInfoBlock(const FlightContext& game, const InfoBlock& block, int index) {
    const Galaxy& galaxy = *game.galaxy;
    // Blanked first, so an invalid index such as a missing destination leaves the block empty.
    for (Label* value : block) value->setText("");
    if (!galaxy.validSystem(index)) return;
    const StarSystem& s = galaxy.system(index);
    // The pirate share is truncated to a whole percent: 0.257 shows as 25%.
    const std::string values[kInfoRows] = {
        s.name,
        game.governments->government(s.government).name(),
        std::to_string(s.techLevel),
        kRelationWords[galaxy.relation(game, index)],
        std::to_string(s.planets.size()),
        std::to_string(s.traffic),
        std::to_string(static_cast<int>(s.governmentShares[kGovernmentPirate] * 100)) + "%",
    };
    for (size_t row = 0; row < block.size(); ++row) block[row]->setText(values[row]);
}

void GalaxyMapScreen::tearDown(FlightContext&) {
    // The labels and the field belong to the panels, so their pointers are cleared along with
    // them.
    currentBlock_ = {};
    destinationBlock_ = {};
    find_ = nullptr;
    mapPanel_.reset();
    sidePanel_.reset();
    markedSystems_.clear();
    missionSystems_.clear();
}

void GalaxyMapScreen::frame(FlightContext& game) {
    // Dragging runs before picking so a drag's release picks nothing, and the field takes the keys
    // before the panel's update so the main hot key cannot fire while typing.
    dragWithMouse(game);
    pickWithMouse(game);
    zoomWithWheel(game);
    scrollAtEdges(game);
    scrollWithKeys(game);
    lendKeysToFind(game);
    const int clicked = sidePanel_->update();
    // An Escape taken by the field is not also a request to leave.
    const bool escapeTaken = findByName(game);
    if (!escapeTaken && wantsBack(game, clicked)) {
        goBack(game);
        return;
    }
    // In the jump mode with fewer than two route systems the main button falls through to
    // pressButton, which ignores it, and the map only redraws.
    if (clicked == kMainButton) {
        if (game.galaxy->mapMissionMode) {
            game.setGameState(kStateMissionBoard);
            return;
        }
        if (game.galaxy->mapPlanMode) {
            backToFlight(game);
            return;
        }
        if (game.galaxy->route.size() >= 2) {
            engage(game);
            return;
        }
    }
    pressButton(game, clicked);
    draw(game);
}

void GalaxyMapScreen::dragWithMouse(FlightContext& game) {
    const int state = game.input->keyState(kKeyMouseLeft);
    const int x = game.mouse.x;
    const int y = game.mouse.y;
    // A fresh press anchors the drag and ends any drag left over from a release outside the map.
    if (state == kKeyPressed) {
        dragging_ = false;
        dragX_ = x;
        dragY_ = y;
        return;
    }
    // Only a press that began over the map drags it, and nothing moves until the cursor leaves the
    // 4-pixel slop on some axis; after that every move counts.
    if (state != kKeyHeld || !mapPanel_->pointInside(dragX_, dragY_)) return;
    if (!dragging_ && std::abs(x - dragX_) <= kDragSlop && std::abs(y - dragY_) <= kDragSlop) return;
    dragging_ = true;
    Galaxy& galaxy = *game.galaxy;
    // Pixel movement over zoom gives map units, opposite to the cursor so the map follows it: at
    // zoom 2 a 10-pixel move right scrolls by -5. The anchor then moves on, so each frame scrolls
    // only by its own movement.
    galaxy.scrollBy((dragX_ - x) / galaxy.zoom, (dragY_ - y) / galaxy.zoom);
    dragX_ = x;
    dragY_ = y;
}

void GalaxyMapScreen::scrollWithKeys(FlightContext& game) {
    const InputManager& input = *game.input;
    const int dx = input.keyDown(kKeyRightArrow) - input.keyDown(kKeyLeftArrow);
    const int dy = input.keyDown(kKeyDownArrow) - input.keyDown(kKeyUpArrow);
    if (dx == 0 && dy == 0) return;
    Galaxy& galaxy = *game.galaxy;
    // Map units this frame: at zoom 2 and 0.02 s, 500 / 2 * 0.02 = 5, which is 10 window pixels.
    const double step = kKeyScrollSpeed / galaxy.zoom * game.timing.frameSeconds;
    galaxy.scrollBy(dx * step, dy * step);
}

void GalaxyMapScreen::lendKeysToFind(FlightContext& game) {
    if (game.input->keyState(kKeyTab) == kKeyPressed) find_->setFocused(true);
    // Checked every frame, so the hot key comes back as soon as the field loses the keys.
    sidePanel_->pushButton(kMainButton).setHotKey(find_->focused() ? Button::kNoHotKey : mainHotKey_);
}

// The map follows the name as it is typed; Enter picks the system and hands the keys back.
// Escape clears the field and hands them back without closing the map; answers whether it
// took the Escape.
bool GalaxyMapScreen::findByName(FlightContext& game) {
    if (!find_->focused()) return false;
    // Read on release, as wantsBack reads it, so the release the field takes cannot also close the
    // map.
    if (game.input->keyState(kKeyEscape) == kKeyReleased) {
        find_->setText("");
        lastFind_.clear();
        find_->setFocused(false);
        return true;
    }
    Galaxy& galaxy = *game.galaxy;
    const int found = galaxy.findSystem(find_->text());
    // The map is recentred only when the text changed since the last frame, so the player may pan
    // while the field keeps the keys.
    if (find_->text() != lastFind_) {
        lastFind_ = find_->text();
        galaxy.centreOn(found);
    }
    if (game.input->keyState(kKeyEnter) != kKeyPressed) return false;
    find_->setFocused(false);
    // Enter hands the keys back even when no system matches, leaving the route as it was.
    if (found < 0) return false;
    galaxy.planRouteTo(found);
    fillInfoBlocks(game);
    return false;
}

void GalaxyMapScreen::pickWithMouse(FlightContext& game) {
    if (!mapPanel_->pointInside(game.mouse.x, game.mouse.y)) return;
    // A drag's release only ends the drag; if the button comes up off the map, dragWithMouse
    // clears the flag at the next press.
    if (dragging_) {
        if (game.input->keyState(kKeyMouseLeft) == kKeyReleased) dragging_ = false;
        return;
    }
    const bool left = game.input->keyState(kKeyMouseLeft) == kKeyReleased;
    const bool right = game.input->keyState(kKeyMouseRight) == kKeyReleased;
    if (!left && !right) return;
    Galaxy& galaxy = *game.galaxy;
    const int picked = galaxy.nearestSystem(game.mouse.x, game.mouse.y);
    if (picked < 0) return;
    // A left release plans a route afresh to the system; a right one extends the planned route to
    // it.
    if (left) {
        galaxy.planRouteTo(picked);
    } else {
        galaxy.extendRouteTo(picked);
    }
    fillInfoBlocks(game);
}

void GalaxyMapScreen::zoomWithWheel(FlightContext& game) {
    // One notch in and one out undo each other, as 1.15 and its inverse multiply to one.
    if (game.input->wheelUp()) game.galaxy->zoomBy(kWheelZoom);
    if (game.input->wheelDown()) game.galaxy->zoomBy(1.0 / kWheelZoom);
}

void GalaxyMapScreen::scrollAtEdges(FlightContext& game) {
    Galaxy& galaxy = *game.galaxy;
    // Divided by zoom so the speed on screen is the same at any zoom.
    const double step = kEdgeScrollSpeed / galaxy.zoom * game.timing.frameSeconds;
    const int x = game.mouse.x;
    const int y = game.mouse.y;
    const double dx = x > kEdgeHighX ? step : (x < kEdgeLow ? -step : 0.0);
    const double dy = y > kEdgeHighY ? step : (y < kEdgeLow ? -step : 0.0);
    if (dx != 0.0 || dy != 0.0) galaxy.scrollBy(dx, dy);
}

void GalaxyMapScreen::pressButton(FlightContext& game, int button) {
    Galaxy& galaxy = *game.galaxy;
    // 50 map units at zoom 1, fewer as the zoom grows.
    const double step = kButtonScroll / galaxy.zoom;
    switch (button) {
        case kZoomIn:
            galaxy.zoomBy(kButtonZoom);
            break;
        case kZoomOut:
            galaxy.zoomBy(1.0 / kButtonZoom);
            break;
        case kLeft:
            galaxy.scrollBy(-step, 0.0);
            break;
        case kRight:
            galaxy.scrollBy(step, 0.0);
            break;
        case kUp:
            galaxy.scrollBy(0.0, -step);
            break;
        case kDown:
            galaxy.scrollBy(0.0, step);
            break;
        default:
            break;
    }
}

// Escape acts on its release, so flight never sees it still down and leaves for the menu.
bool GalaxyMapScreen::wantsBack(const FlightContext& game, int clicked) const {
    return clicked == kStay || game.input->keyState(kKeyEscape) == kKeyReleased;
}

void GalaxyMapScreen::goBack(FlightContext& game) {
    const Galaxy& galaxy = *game.galaxy;
    // Follows the main button's dispatch, except that the jump mode ends the leap instead of
    // engaging.
    if (galaxy.mapMissionMode) {
        game.setGameState(kStateMissionBoard);
    } else if (galaxy.mapPlanMode) {
        backToFlight(game);
    } else {
        stayInSystem(game);
    }
}

// The ship stays where the departure took it, with its heading and speed; no system is
// entered, so no day passes and no jump is counted.
void GalaxyMapScreen::stayInSystem(FlightContext& game) {
    game.moves.stayAfterLeap();
    backToFlight(game);
}

// The route stays planned for the next leap; the system's planets come back into view.
void GalaxyMapScreen::backToFlight(FlightContext& game) {
    // Cleared so a later visit that does not come from flight does not reopen in the planning
    // mode.
    game.galaxy->mapPlanMode = false;
    game.galaxy->loadPlanetPictures(game);
    game.setGameState(kStateSpace);
}

void GalaxyMapScreen::engage(FlightContext& game) {
    // Only reached with at least two route systems, so there is a next link to leap along.
    game.moves.leapToNextSystem();
    game.setGameState(kStateSpace);
}

void GalaxyMapScreen::draw(FlightContext& game) {
    mapPanel_->draw(false);
    painter_.draw(game, markedSystems_, missionSystems_);
    sidePanel_->draw(true);
}

}  // namespace vantrell
