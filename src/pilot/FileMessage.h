#pragma once

namespace vantrell {

struct PilotContext;

// Draws the pilot files' last problem, if any, as one line at a window point; the saving
// notice says it already, so it is not said twice.
void drawFileMessage(PilotContext& game, int x, int y);
// Draws, when this run saves nothing, the one line that says so and why.
void drawSavingNotice(PilotContext& game, int x, int y);

}  // namespace vantrell
