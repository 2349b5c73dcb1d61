#include "economy/PlanetScreen.h"

#include <string>

#include "economy/Economy.h"
#include "economy/EconomyContext.h"
#include "events/WorldMoves.h"
#include "flight/SpaceScene.h"
#include "galaxy/Galaxy.h"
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
}

void PlanetScreen::tearDown(EconomyContext&) {
    panel_.reset();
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
