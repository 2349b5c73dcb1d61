#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "shell/FrameStats.h"

namespace vantrell {

class Game;

// The frame-time overlay F3 shows in the top right corner: frames per second, the mean and
// worst frame time of the last second, the last frame's simulation and drawing time, and
// how many ships, shots and explosions the current system holds. The figures are gathered
// every frame, shown or not, so they are whole the moment the overlay appears.
class FrameOverlay {
public:
    bool shown() const { return shown_; }
    void toggle() { shown_ = !shown_; }

    // The start of a frame on the kit's clock: the time since the previous start is a frame.
    void frameStarted(double kitNowMs);
    // The screen's part of the frame. A screen that simulates says how long it spent
    // drawing (reportDrawing, before this); for any other screen all of it was drawing.
    void screenTimed(double screenMs);
    void reportDrawing(double drawingMs) { reportedDrawingMs_ = drawingMs; }

    std::vector<std::string> lines(const Game& game) const;
    void draw(Game& game) const;
    // overlay, and overlay.text (the lines joined with " | ") while shown.
    void dump(const Game& game, std::ostream& out) const;

private:
    FrameStats frames_;
    bool shown_ = false;
    bool started_ = false;
    double lastStartMs_ = 0.0;
    double reportedDrawingMs_ = -1.0;
    double simulationMs_ = 0.0;
    double drawingMs_ = 0.0;
};

}  // namespace vantrell
