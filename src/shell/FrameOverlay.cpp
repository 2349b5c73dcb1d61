/*
 * Keeps the frame-time overlay's figures and renders them either as a box on the canvas or as dump
 * lines. frameStarted feeds frame lengths into FrameStats. Within a frame, a simulating screen
 * calls reportDrawing before screenTimed splits the screen's time into simulation and drawing.
 */
#include "shell/FrameOverlay.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "flight/SpaceScene.h"
#include "media/Font.h"
#include "media/Picture.h"
#include "shell/Game.h"

namespace vantrell {

namespace {

constexpr int kMargin = 4;
constexpr int kPadding = 4;
constexpr int kWindowWidth = 800;

std::string figure(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

void FrameOverlay::frameStarted(double kitNowMs) {
    // The first call only records the start, since there is no earlier start to measure from.
    if (started_) frames_.add(kitNowMs - lastStartMs_);
    started_ = true;
    lastStartMs_ = kitNowMs;
}

void FrameOverlay::screenTimed(double screenMs) {
    // Without a report, the whole screen time is drawing. A report is capped at the screen time:
    // with 10 ms on screen, a report of 12 gives 10 drawing and 0 simulation, and a report of 3
    // gives 3 and 7.
    if (reportedDrawingMs_ < 0.0) {
        simulationMs_ = 0.0;
        drawingMs_ = screenMs;
    } else {
        drawingMs_ = std::min(reportedDrawingMs_, screenMs);
        simulationMs_ = screenMs - drawingMs_;
    }
    // Cleared so that a report counts for one frame only.
    reportedDrawingMs_ = -1.0;
}

std::vector<std::string> FrameOverlay::lines(const Game& game) const {
    std::vector<std::string> out = {
        figure("%.1f fps", frames_.perSecond()),
        "Frame: " + figure("%.1f", frames_.meanMs()) + " ms mean, " + figure("%.1f", frames_.worstMs()) +
            " worst",
        "Simulation: " + figure("%.2f ms", simulationMs_),
        "Drawing: " + figure("%.2f ms", drawingMs_),
    };
    // The counts line appears only while a space scene exists.
    if (const SpaceScene* scene = game.space.get()) {
        out.push_back("Ships: " + std::to_string(scene->ships().size()) +
                      ", shots: " + std::to_string(scene->shotCount()) +
                      ", explosions: " + std::to_string(scene->explosions().list().size()));
    }
    return out;
}

void FrameOverlay::draw(Game& game) const {
    Font& font = game.fonts->smallFont;
    const std::vector<std::string> text = lines(game);
    int width = 0;
    for (const std::string& line : text) width = std::max(width, font.width(line));
    // The box is right-aligned in an 800-pixel window. It ends at x 796, is as wide as the widest
    // line plus 8, and reaches down to 12 plus one line height per line.
    const int right = kWindowWidth - kMargin;
    const int left = right - width - 2 * kPadding;
    const int bottom = kMargin + 2 * kPadding + font.lineHeight() * static_cast<int>(text.size());
    game.canvas->fillRect(left, kMargin, right, bottom, colourBlack);
    game.canvas->rectangle(left, kMargin, right, bottom, colourPanelBlue);
    int y = kMargin + kPadding - 2;
    for (const std::string& line : text) {
        font.drawText(left + kPadding, y, line);
        y += font.lineHeight();
    }
}

void FrameOverlay::dump(const Game& game, std::ostream& out) const {
    out << "overlay=" << (shown_ ? 1 : 0) << '\n';
    if (!shown_) return;
    const std::vector<std::string> text = lines(game);
    out << "overlay.text=";
    for (size_t i = 0; i < text.size(); ++i) out << (i ? " | " : "") << text[i];
    out << '\n';
}

}  // namespace vantrell
