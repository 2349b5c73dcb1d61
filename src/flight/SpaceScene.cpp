#include "flight/SpaceScene.h"

#include <algorithm>
#include <ostream>
#include <string>

#include "flight/FlightContext.h"
#include "flight/Leap.h"
#include "flight/StarFields.h"
#include "galaxy/Galaxy.h"
#include "media/Picture.h"
#include "media/Stopwatch.h"

namespace vantrell {

Ship& SpaceScene::replacePlayerShip(std::unique_ptr<Ship> ship) {
    if (!ships_.empty()) {
        releaseShip(*ships_.front());
        ships_.front() = std::move(ship);
    } else {
        ships_.push_back(std::move(ship));
    }
    registerShip(*ships_.front());
    playerDeathCause.clear();
    autopilot = AutopilotState{};
    return *ships_.front();
}

Ship& SpaceScene::addShip(std::unique_ptr<Ship> ship) {
    ships_.push_back(std::move(ship));
    registerShip(*ships_.back());
    return *ships_.back();
}

// Freed slots are reused first, so the table stays as small as the busiest moment.
void SpaceScene::registerShip(Ship& ship) {
    int slot;
    if (freeSlots_.empty()) {
        slot = static_cast<int>(slots_.size());
        slots_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    ShipSlot& entry = slots_[static_cast<size_t>(slot)];
    entry.ship = &ship;
    ship.handle = ShipHandle{slot, entry.generation};
}

void SpaceScene::releaseShip(Ship& ship) {
    if (resolve(ship.handle) != &ship) return;
    ShipSlot& entry = slots_[static_cast<size_t>(ship.handle.slot)];
    entry.ship = nullptr;
    ++entry.generation;
    freeSlots_.push_back(ship.handle.slot);
    ship.handle = ShipHandle{};
}

void SpaceScene::reportAbout(GameEventKind kind, const Ship& ship, bool byPlayer, double value) {
    GameEvent event(kind);
    event.about(ship.handle).worth(value);
    event.byPlayer = byPlayer;
    event.government = ship.government;
    event.missionShip = ship.mission.owned();
    event.systemGovernment = systemGovernment;
    report(event);
}

GameEvents SpaceScene::takeEvents() {
    GameEvents taken;
    taken.swap(events_);
    return taken;
}

int SpaceScene::indexOf(const Ship* ship) const {
    for (size_t i = 0; i < ships_.size(); ++i) {
        if (ships_[i].get() == ship) return static_cast<int>(i);
    }
    return -1;
}

void SpaceScene::destroyShip(Ship& ship) {
    if (ship.destroyed) return;
    ship.destroyed = true;
    // Told under the handle the ship flew by, before detaching moves it to the next one.
    reportAbout(GameEventKind::ShipDestroyed, ship);
    detach(ship);
    explosions_.spawnShipDeath(ship);
}

void SpaceScene::detach(Ship& ship) {
    if (resolve(ship.handle) != &ship) return;
    ShipSlot& entry = slots_[static_cast<size_t>(ship.handle.slot)];
    ++entry.generation;
    ship.handle.generation = entry.generation;
}

// Freeing a ship moves its slot to the next generation, which detaches it too. Freed ships
// are the only ones in the list without a handle.
void SpaceScene::removeShips(const std::vector<Ship*>& leaving) {
    bool freed = false;
    for (Ship* ship : leaving) {
        if (ship == playerShip() || resolve(ship->handle) != ship) continue;
        releaseShip(*ship);
        freed = true;
    }
    if (freed) std::erase_if(ships_, [](const auto& s) { return s->handle.empty(); });
}

void SpaceScene::clearSystem() {
    autopilot = AutopilotState{};
    shots_.clear();
    explosions_.clear();
    for (size_t i = 1; i < ships_.size(); ++i) releaseShip(*ships_[i]);
    if (ships_.size() > 1) ships_.erase(ships_.begin() + 1, ships_.end());
    if (Ship* player = playerShip()) {
        player->target = ShipHandle{};
        player->computerPilot.attacker = ShipHandle{};
    }
}

void SpaceScene::updateView() {
    const Ship* player = playerShip();
    viewX_ = player->x - kViewCentreX;
    viewY_ = player->y - kViewCentreY;
    if (!parallaxStarted_) {
        previousViewX_ = farOffsetX_ = nearOffsetX_ = viewX_;
        previousViewY_ = farOffsetY_ = nearOffsetY_ = viewY_;
        parallaxStarted_ = true;
    }
    const double dx = viewX_ - previousViewX_;
    const double dy = viewY_ - previousViewY_;
    farOffsetX_ += dx * 0.35;
    farOffsetY_ += dy * 0.35;
    nearOffsetX_ += dx * 1.5;
    nearOffsetY_ += dy * 1.5;
    previousViewX_ = viewX_;
    previousViewY_ = viewY_;
}

void SpaceScene::stepAndDraw(bool draw) {
    run(true, draw);
}

void SpaceScene::drawStill() {
    run(false, true);
}

// Each kind of thing steps as a whole before it is drawn: drawing only reads, and no step
// of a shot or a ship changes another one, so the picture is the same as stepping and
// drawing them one by one, and the drawing time can be told apart for the overlay.
void SpaceScene::run(bool step, bool draw) {
    FlightContext& game = *flight_;
    Ship* player = playerShip();
    if (!player) return;
    drawingMs_ = 0.0;
    if (draw)
        timedDrawing([&] {
            game.kit.resetView();
            game.canvas->clearScreen(colourBlack);
        });
    if (step) {
        player->step(game);
        updateView();
    }
    if (draw) {
        StarField& main = game.starFields->main();
        timedDrawing([&] {
            game.starFields->far().scrollAndDraw(*game.canvas, farOffsetX_, farOffsetY_);
            main.scrollAndDraw(*game.canvas, viewX_, viewY_);
        });
        // The streaks carry the leap itself along, so a still picture leaves them out.
        if (step && leap.leaping) leap::runStreaks(game, main);
        timedDrawing([&] { drawPlanets(); });
    }
    if (step) {
        for (auto& shot : shots_) {
            shot->motorStep(game);
            shot->steerAndMove(game);
        }
    }
    if (draw)
        timedDrawing([&] {
            for (auto& shot : shots_) shot->draw(game, viewX_, viewY_);
            if (!player->destroyed) player->draw(viewX_, viewY_);
        });
    // Indexing, not iterators: nothing here adds ships, but part breaks spawn explosions.
    if (step) {
        for (size_t i = 1; i < ships_.size(); ++i) ships_[i]->step(game);
    }
    if (draw)
        timedDrawing([&] {
            for (size_t i = 1; i < ships_.size(); ++i) ships_[i]->draw(viewX_, viewY_);
        });
    if (step) explosions_.step(*this);
    if (draw)
        timedDrawing([&] {
            explosions_.draw(viewX_, viewY_);
            game.starFields->near().scrollAndDraw(*game.canvas, nearOffsetX_, nearOffsetY_);
        });
}

template <typename Draw>
void SpaceScene::timedDrawing(Draw draw) {
    const Stopwatch watch;
    draw();
    drawingMs_ += watch.elapsedMs();
}

// The current system's planets and stations belong to the galaxy.
void SpaceScene::drawPlanets() {
    if (flight_->galaxy) flight_->galaxy->drawPlanets(*flight_, viewX_, viewY_);
}

}  // namespace vantrell

namespace vantrell {

namespace {

// Upgrades as catalogue indices joined by commas; weapons only where the ship carries some.
void dumpEquipment(const Ship& ship, std::ostream& out) {
    out << "player.upgrades=";
    for (size_t i = 0; i < ship.installedUpgrades.size(); ++i)
        out << (i ? "," : "") << ship.installedUpgrades[i];
    out << '\n';
    for (size_t w = 0; w < ship.gunCounts.size(); ++w) {
        if (ship.gunCounts[w] != 0) out << "player.guns." << w << '=' << ship.gunCounts[w] << '\n';
        if (ship.missileCounts[w] != 0)
            out << "player.missiles." << w << '=' << ship.missileCounts[w] << '\n';
    }
}

}  // namespace

void SpaceScene::dump(std::ostream& out) const {
    if (const Ship* p = playerShip()) {
        out << "player.class=" << p->classIndex << '\n';
        out << "player.name=" << p->name << '\n';
        out << "player.x=" << p->x << '\n';
        out << "player.y=" << p->y << '\n';
        out << "player.vx=" << p->vx << '\n';
        out << "player.vy=" << p->vy << '\n';
        out << "player.heading=" << p->heading << '\n';
        out << "player.hull=" << p->hull << '\n';
        out << "player.shields=" << p->shields << '\n';
        out << "player.energy=" << p->energy << '\n';
        out << "player.mass=" << p->stats.mass << '\n';
        out << "player.destroyed=" << p->destroyed << '\n';
        out << "player.target=" << indexOf(resolve(p->target)) << '\n';
        dumpEquipment(*p, out);
    }
    out << "ships=" << ships_.size() << '\n';
    for (size_t i = 1; i < ships_.size(); ++i) {
        const Ship& s = *ships_[i];
        const std::string key = "ship." + std::to_string(i) + '.';
        out << key << "class=" << s.classIndex << '\n';
        out << key << "template=" << s.pilotTemplate << '\n';
        out << key << "government=" << s.government << '\n';
        out << key << "behaviour=" << s.computerPilot.behaviour << '\n';
        out << key << "target=" << indexOf(resolve(s.target)) << '\n';
        out << key << "x=" << s.x << '\n';
        out << key << "y=" << s.y << '\n';
    }
    out << "shots=" << shots_.size() << '\n';
    out << "explosions=" << explosions_.list().size() << '\n';
}

}  // namespace vantrell
