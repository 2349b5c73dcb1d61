#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Image.h"

namespace forge {

class Output;

// Each forge writes one group of the game's files. They share nothing but the Output, so
// they can run side by side.
void forgeCursor(Output& out);
Image paintCursor();
// The desktop icon: the player's first ship, nose up, on a clear 128 x 128 background.
Image paintIcon();

}  // namespace forge

namespace forge {
void forgeShips(Output& out);
// The ship classes' rotation sheets, in catalogue order.
std::vector<std::string> shipSheetFiles();
Image shopBackdrop(int w, int h, uint32_t seed, Rgba tint);
}  // namespace forge

namespace forge {
void forgeShots(Output& out);
void forgeExplosions(Output& out);
}  // namespace forge

namespace forge {
void forgeMonsters(Output& out);
}  // namespace forge

namespace forge {
void forgePlanets(Output& out);
Image paintStarfield(int w, int h, uint32_t seed, Rgba nebulaA, Rgba nebulaB, double density);
// kind: 0 terran, 1 gas, 2 lava, 3 ice, 4 desert, 5 rocky
void paintPlanetInto(Image& img, double cx, double cy, double r, int kind, uint32_t seed);
// The planet pictures by kind (their first variant's file name) and, for review and tests, a
// kind's surface unrolled by longitude (columns, wrapping round) and latitude (north on top).
std::vector<std::string> planetKindFiles();
Image planetSurfaceMap(const std::string& file, int variant, int w, int h);
}  // namespace forge

namespace forge {
void forgeGui(Output& out);
}  // namespace forge

namespace forge {
void forgeScenes(Output& out, const std::string& fontFolder);
}  // namespace forge

namespace forge {
void forgeSounds(Output& out);
}  // namespace forge
