#pragma once

#include <vector>

#include "events/ShipHandle.h"

namespace vantrell {

// What flight tells the rest of the game happened during a frame. The scene collects the
// events in the order they happen and hands them to the consumers (the pilot record, later
// the missions, awards and statistics), so flight never calls into their rules and they
// never read flight's internals.
enum class GameEventKind {
    ShotFired,       // by the player; missile tells a missile-kind launch
    ShipHit,         // a shot struck a ship; byPlayer when the player fired it
    ShipKilled,      // a hit left the ship destroyed; value is its pilot template's worth
    ShipDisabled,    // the ship's hull fell below the disabled mark
    ShipDestroyed,   // the ship started its death (kills and exits alike)
    ShipLeftSystem,  // a computer ship finished its exit run
    PlayerFlew,      // value: distance flown this step, in the record's units
    PlayerLanded,    // index: the planet of the current system
    LeapStarted,
    ArrivedInSystem,  // index: the system entered
    ShipBoarded,      // the player's transporter reached the disabled ship
    CargoPickedUp,    // into the player's hold: index the commodity, value the tons
    MissionPaid,      // value: the credits a mission's result paid (the HUD counts them up)
};

struct GameEvent {
    GameEvent() = default;
    explicit GameEvent(GameEventKind eventKind) : kind(eventKind) {}

    // Chained setters, so a report names only what its kind carries.
    GameEvent& about(ShipHandle handle) {
        ship = handle;
        return *this;
    }
    GameEvent& fromPlayer() {
        byPlayer = true;
        return *this;
    }
    GameEvent& missileLaunch(bool isMissile) {
        missile = isMissile;
        return *this;
    }
    GameEvent& worth(double amount) {
        value = amount;
        return *this;
    }
    GameEvent& at(int number) {
        index = number;
        return *this;
    }

    GameEventKind kind = GameEventKind::ShotFired;
    // The ship the event is about (the struck, killed or destroyed one).
    ShipHandle ship;
    bool byPlayer = false;
    // The ship's government, and whether a mission placed it, at the time of the event:
    // the ship may be gone by the time consumers read it.
    int government = -1;
    bool missionShip = false;
    // The current system's government when it happened.
    int systemGovernment = -1;
    bool missile = false;
    // A kill's worth, or the distance flown.
    double value = 0.0;
    // A planet or system number.
    int index = -1;
};

using GameEvents = std::vector<GameEvent>;

}  // namespace vantrell
