#pragma once

namespace vantrell {

// The moves that span subsystems, asked for by the screen where the player starts them and
// carried out in one place: entering a system (the galaxy, the pilot's recent standing, the
// scene, the missions' ships, the traffic), arriving from a leap with the market's day or
// staying after it, and taking off with the save.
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

protected:
    ~WorldMoves() = default;
};

}  // namespace vantrell
