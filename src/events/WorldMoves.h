#pragma once

namespace vantrell {

// The moves that span subsystems, asked for by the screen where the player starts them and
// carried out in one place: entering a system (the galaxy, the pilot's recent standing, the
// scene, the missions' ships, the traffic), arriving from a leap with the market's day or
// staying after it, taking off with the save, and the flight frame's steps that reach beyond
// flight.
class WorldMoves {
public:
    // The system is entered afresh: its planets, its traffic and the missions' ships.
    virtual void enterSystem(int index) = 0;
    // The next system of the planned route, arrived at by a quantum leap; the markets move
    // on one day.
    virtual void leapToNextSystem() = 0;
    // The player stays after a leap: it ends where it stands, in the same system; no day
    // passes and no jump is counted.
    virtual void stayAfterLeap() = 0;
    // Back to space from the port the player is landed at; the pilot file is saved.
    virtual void takeOff() = 0;

    // Flight's events so far, handed to every consumer in order.
    virtual void deliverEvents() = 0;
    // A waiting dialogue takes over from the next frame.
    virtual void showWaitingDialogue() = 0;
    // The frame's last events delivered, then every running mission steps once.
    virtual void stepMissions() = 0;
    // The last save comes back after the player's death.
    virtual void reloadAfterDeath() = 0;

protected:
    ~WorldMoves() = default;
};

}  // namespace vantrell
