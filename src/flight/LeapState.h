#pragma once

namespace vantrell {

// Where the player's quantum leap stands: started by the leap command, run by the main star
// layer's streaks, ended by the galaxy map's arrival.
struct LeapState {
    bool leaping = false;
    // True while departing (streaks grow), false while arriving (streaks shrink).
    bool accelerating = false;
    double streakLength = 0.0;
    double heading = 0.0;
    // gameClock when the departure or the arrival began.
    double startMs = 0.0;
};

}  // namespace vantrell
