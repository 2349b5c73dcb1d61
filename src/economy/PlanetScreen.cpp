#include "economy/PlanetScreen.h"

#include <algorithm>
#include <string>

#include "economy/Economy.h"
#include "economy/EconomyContext.h"
#include "economy/PortProfile.h"
#include "events/WorldMoves.h"
#include "flight/SpaceScene.h"
#include "galaxy/Galaxy.h"
#include "media/Font.h"
#include "media/Picture.h"
#include "missions/DialogueManager.h"
#include "missions/MissionBoard.h"

namespace vantrell {

namespace {

constexpr int kButtonWidth = 150;

struct HubButton {
    const char* label;
    int x;
    int y;
    int nextState;  // the screen it opens; leaving the planet has its own steps
};

// In button index order.
constexpr HubButton kButtons[] = {
    {"Shipyard", 170, 60, kStateShipyard},           {"Ship Upgrades", 170, 100, kStateUpgrades},
    {"Buy Weapons", 170, 140, kStateWeapons},        {"Trade Goods", 230, 225, kStateTrade},
    {"Stock Market", 230, 280, kStateStocks},        {"Leave Planet", 365, 500, kStateSpace},
    {"Mission Board", 170, 400, kStateMissionBoard},
};

struct HubPicture {
    const char* file;
    int x;
    int y;
};

constexpr HubPicture kPictures[] = {
    {"planetships.jpg", 20, 50}, {"planettrade.jpg", 274, 200}, {"planetmissions.jpg", 20, 350}};

// The port's recess, right of the ship buttons and above the trade scene, and its line
// centred under the title, above the scenes (panel coordinates).
constexpr int kViewX = 340;
constexpr int kViewY = 52;
constexpr int kViewWidth = 190;
constexpr int kViewHeight = 140;
// The picture keeps clear of the recess's corner brackets.
constexpr int kViewMargin = 8;
constexpr int kProfileY = 33;

std::string hubTitle(const EconomyContext& game) {
    const Planet* planet = economy::landedPlanet(game);
    const std::string system = game.galaxy->systemEntered() ? game.galaxy->current().name : "";
    return (planet ? planet->name : "") + ", " + system;
}

}  // namespace

void PlanetScreen::build(EconomyContext& game) {
    game.galaxy->releasePlanetPictures();
    if (Planet* planet = economy::landedPlanet(game)) economy::bringPricesForward(game, *planet);
    panel_ = std::make_unique<Panel>(game, 550, 550, 125, 25, true, hubTitle(game));
    for (const HubButton& button : kButtons)
        panel_->addPushButton(kButtonWidth, 0, button.x, button.y, Button::TextKind, button.label);
    for (const HubPicture& picture : kPictures)
        panel_->addPictureBox(256, 128, picture.x, picture.y, false, game.paths.art(picture.file));
    addPortView(game);
}

void PlanetScreen::addPortView(EconomyContext& game) {
    port_.reset();
    const Planet* planet = economy::landedPlanet(game);
    if (!planet || !game.galaxy->systemEntered()) return;
    panel_->addInsetFrame(kViewX, kViewY, kViewWidth, kViewHeight);
    port_ = std::make_unique<Picture>(game.kit);
    if (port_->load(game.paths.art(planet->imageFile))) port_->image()->setLinearFilter(true);
    Font& font = game.fonts->mediumFont;
    const std::string line =
        port_profile::line(game.galaxy->current(), *planet, *game.governments, *game.commodities);
    panel_->addLabel((panel_->right() - panel_->left() - font.width(line)) / 2, kProfileY, font, line, false);
}

// Scaled down, never up, to fit inside the recess.
void PlanetScreen::drawPort() {
    if (!port_ || !port_->loaded()) return;
    const double room = std::min(kViewWidth, kViewHeight) - 2.0 * kViewMargin;
    const double zoom = std::min(1.0, room / std::max(port_->width(), port_->height()));
    port_->drawScaled(panel_->x() + kViewX + kViewWidth / 2.0, panel_->y() + kViewY + kViewHeight / 2.0,
                      zoom);
}

void PlanetScreen::tearDown(EconomyContext&) {
    panel_.reset();
    port_.reset();
}

void PlanetScreen::frame(EconomyContext& game) {
    // A pilot loaded on the planet may have put the player in another system.
    if (game.galaxy->systemEntered()) game.space->systemGovernment = game.galaxy->current().government;
    act(game, panel_->update());
    game.dialogues->enterIfShowing();
    // A dialogue opening over the hub stands over this frame of it.
    if (game.gameState() != kStatePlanet && game.gameState() != kStateDialogue) return;
    game.canvas->clearScreen(colourBlack);
    panel_->draw(true);
    drawPort();
}

void PlanetScreen::act(EconomyContext& game, int clicked) {
    if (clicked == Panel::kNoClick) return;
    if (clicked == kLeave) {
        leavePlanet(game);
        return;
    }
    game.setGameState(kButtons[clicked].nextState);
}

// The system is entered afresh (pictures, traffic), and the ship takes off from the planet's
// edge at rest, fully repaired.
void PlanetScreen::leavePlanet(EconomyContext& game) {
    game.moves.takeOff();
}

}  // namespace vantrell
