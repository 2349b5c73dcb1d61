#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "FlightFixture.h"
#include "galaxy/Galaxy.h"
#include "galaxy/Relations.h"
#include "media/Picture.h"
#include "support/GameData.h"

namespace vantrell {
namespace {

// The relative luminance of a packed 0xRRGGBB pixel, and its contrast against black.
double luminance(uint32_t pixel) {
    const auto linear = [](uint32_t byte) {
        const double c = byte / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear((pixel >> 16) & 0xff) + 0.7152 * linear((pixel >> 8) & 0xff) + 0.0722 * linear(pixel & 0xff);
}

using PlanetLabelContrastTest = FlightFixture;

// A port's name in space is drawn on black in its relation's colour; the strongest pixel of
// the name must stand out from black as ordinary text does (a contrast of at least 4.5 to 1),
// whatever the relation.
TEST_F(PlanetLabelContrastTest, PortNamesStandOutFromSpace) {
    game->moves.enterSystem(kStartSystem);
    Planet& port = *game->galaxy->current().planets.front();
    port.picture.reset();  // the name alone on black
    port.showLabel = true;
    const double viewX = port.x - 500;
    const double viewY = port.y - 300;
    for (const double standing : {0.0, -10.0}) {  // neutral, then an enemy
        game->pilot->standing[static_cast<size_t>(game->galaxy->current().government)] = standing;
        game->canvas->clearScreen(colourBlack);
        game->galaxy->drawPlanets(*game, viewX, viewY);
        double strongest = 0.0;
        for (int y = 300 + port.height / 2; y < 300 + port.height / 2 + 16; ++y) {
            for (int x = 400; x < 600; ++x) strongest = std::max(strongest, luminance(kit.readPixel(x, y)));
        }
        EXPECT_GE((strongest + 0.05) / 0.05, 4.5) << "standing " << standing;
    }
}

}  // namespace
}  // namespace vantrell
