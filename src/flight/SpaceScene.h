#pragma once

#include <iosfwd>
#include <memory>
#include <vector>

#include "flight/Explosions.h"
#include "flight/Ship.h"
#include "flight/Shot.h"

namespace vantrell {

class Game;

// Everything in the current star system: the ships (the player's first), the shots and
// the explosions, with the view that follows the player. Ships leave only through
// destroyShip and the explosion that follows it.
class SpaceScene {
public:
    explicit SpaceScene(Game& game) : game_(&game), explosions_(game) {}

    Ship* playerShip() const { return ships_.empty() ? nullptr : ships_.front().get(); }
    // Puts a new player ship first in the list, replacing the old one.
    Ship& replacePlayerShip(std::unique_ptr<Ship> ship);
    Ship& addShip(std::unique_ptr<Ship> ship);
    void addShot(std::unique_ptr<Shot> shot) { shots_.push_back(std::move(shot)); }
    const std::vector<std::unique_ptr<Ship>>& ships() const { return ships_; }
    std::vector<std::unique_ptr<Shot>>& shots() { return shots_; }
    Explosions& explosions() { return explosions_; }
    // The list index of a ship, or -1.
    int indexOf(const Ship* ship) const;

    // Marks the ship destroyed, detaches it and starts its death explosion; nothing when
    // it is already destroyed.
    void destroyShip(Ship& ship);
    // Makes every shot and ship forget the ship.
    void detach(const Ship& ship);
    // Frees a ship and drops it from the list (never the player's).
    void removeShip(const Ship* ship);
    // Removes every ship but the player's, every shot and every explosion.
    void clearSystem();

    // Steps the player's ship, then every shot, the other ships and the explosions, drawing
    // each in layer order when draw is set (the stars and planets go between).
    void stepAndDraw(bool draw);
    // The view's top-left world corner: the player's ship sits at (500, 300) on screen.
    double viewX() const { return viewX_; }
    double viewY() const { return viewY_; }

    // player.* keys and the list sizes, for scripts and tools.
    void dump(std::ostream& out) const;

    int systemGovernment = 0;
    // The current system's planet nearest the player (its index), or -1 without planets.
    int landingCandidate = -1;

private:
    void updateView();
    void drawPlanets();

    Game* game_;
    std::vector<std::unique_ptr<Ship>> ships_;
    std::vector<std::unique_ptr<Shot>> shots_;
    Explosions explosions_;
    double viewX_ = 0.0;
    double viewY_ = 0.0;
    bool parallaxStarted_ = false;
    double previousViewX_ = 0.0;
    double previousViewY_ = 0.0;
    double farOffsetX_ = 0.0;
    double farOffsetY_ = 0.0;
    double nearOffsetX_ = 0.0;
    double nearOffsetY_ = 0.0;
};

}  // namespace vantrell
