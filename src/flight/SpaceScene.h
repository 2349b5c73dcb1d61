#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "events/GameEvent.h"
#include "events/ShipHandle.h"
#include "flight/Autopilot.h"
#include "flight/Explosions.h"
#include "flight/LeapState.h"
#include "flight/Ship.h"
#include "flight/Shot.h"

namespace vantrell {

struct FlightContext;

// Everything in the current star system: the ships (the player's first), the shots and
// the explosions, with the view that follows the player. Ships leave only through
// destroyShip and the explosion that follows it. Ships refer to each other by handles that
// the scene resolves, and the scene collects the frame's events for the game to hand out.
class SpaceScene {
public:
    // The screen point the player's ship is drawn at; the view's corner is measured from it.
    static constexpr int kViewCentreX = 500;
    static constexpr int kViewCentreY = 300;

    explicit SpaceScene(FlightContext& game) : flight_(&game), explosions_(game) {}

    Ship* playerShip() const { return ships_.empty() ? nullptr : ships_.front().get(); }
    bool isPlayer(const Ship* ship) const { return ship && ship == playerShip(); }
    // The player's ship holds the one live handle to itself, so comparing handles is enough.
    bool isPlayer(ShipHandle handle) const {
        const Ship* player = playerShip();
        return player && !handle.empty() && handle == player->handle;
    }
    // Puts a new player ship first in the list, replacing (and freeing) the old one.
    Ship& replacePlayerShip(std::unique_ptr<Ship> ship);
    Ship& addShip(std::unique_ptr<Ship> ship);
    void addShot(std::unique_ptr<Shot> shot) { shots_.push_back(std::move(shot)); }
    const std::vector<std::unique_ptr<Ship>>& ships() const { return ships_; }
    std::vector<std::unique_ptr<Shot>>& shots() { return shots_; }
    size_t shotCount() const { return shots_.size(); }
    Explosions& explosions() { return explosions_; }
    const Explosions& explosions() const { return explosions_; }
    // The list index of a ship, or -1.
    int indexOf(const Ship* ship) const;
    // The ship a handle names, or nullptr once that ship has been freed (or for no handle).
    Ship* resolve(ShipHandle handle) const {
        if (handle.slot < 0 || static_cast<size_t>(handle.slot) >= slots_.size()) return nullptr;
        const ShipSlot& entry = slots_[static_cast<size_t>(handle.slot)];
        return entry.generation == handle.generation ? entry.ship : nullptr;
    }

    // Marks the ship destroyed, detaches it and starts its death explosion; nothing when
    // it is already destroyed.
    void destroyShip(Ship& ship);
    // Makes every shot and ship forget the ship, all at once: the ship takes the next
    // generation of its slot, so every target, attacker and owner that named it resolves to
    // nothing from now on, as if each had been cleared, however many there are.
    void detach(Ship& ship);
    // Frees ships and drops them from the list (never the player's), in one pass over it.
    void removeShips(const std::vector<Ship*>& leaving);
    void removeShip(Ship* ship) { removeShips({ship}); }
    // Removes every ship but the player's, every shot and every explosion.
    void clearSystem();

    // Steps the player's ship, then every shot, the other ships and the explosions, drawing
    // each in layer order when draw is set (the stars and planets go between).
    void stepAndDraw(bool draw);
    // Draws the scene as it stands, stepping nothing: the picture of a paused game.
    void drawStill();
    // The real time the last step-and-draw or still picture spent drawing.
    double drawingMs() const { return drawingMs_; }
    // The view's top-left world corner: the player's ship sits at the view centre on screen.
    double viewX() const { return viewX_; }
    double viewY() const { return viewY_; }

    // Adds an event to this frame's list, in the order things happen.
    void report(const GameEvent& event) { events_.push_back(event); }
    // An event about a ship, with what consumers need to know of it once it may be gone.
    void reportAbout(GameEventKind kind, const Ship& ship, bool byPlayer = false, double value = 0.0);
    // The events since the last call, oldest first; the list starts empty again.
    GameEvents takeEvents();

    // player.* keys and the list sizes, for scripts and tools.
    void dump(std::ostream& out) const;

    int systemGovernment = 0;
    // The current system's planet nearest the player (its index), or -1 without planets.
    int landingCandidate = -1;
    LeapState leap;
    AutopilotState autopilot;
    // The ship the transporter boarded last.
    ShipHandle boarded;
    // What destroyed the player's ship, in the words shown over the wreck; empty while it
    // flies (a new player ship starts without one).
    std::string playerDeathCause;

private:
    struct ShipSlot {
        Ship* ship = nullptr;
        std::uint32_t generation = 0;
    };

    void registerShip(Ship& ship);
    void releaseShip(Ship& ship);
    void run(bool step, bool draw);
    template <typename Draw>
    void timedDrawing(Draw draw);
    void updateView();
    void drawPlanets();

    FlightContext* flight_;
    std::vector<std::unique_ptr<Ship>> ships_;
    std::vector<std::unique_ptr<Shot>> shots_;
    Explosions explosions_;
    std::vector<ShipSlot> slots_;
    std::vector<int> freeSlots_;
    GameEvents events_;
    double viewX_ = 0.0;
    double viewY_ = 0.0;
    double drawingMs_ = 0.0;
    bool parallaxStarted_ = false;
    double previousViewX_ = 0.0;
    double previousViewY_ = 0.0;
    double farOffsetX_ = 0.0;
    double farOffsetY_ = 0.0;
    double nearOffsetX_ = 0.0;
    double nearOffsetY_ = 0.0;
};

}  // namespace vantrell
