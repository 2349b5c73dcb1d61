#include <gtest/gtest.h>

#include <string>

#include "LandedFixture.h"
#include "economy/CommodityTable.h"
#include "economy/PortProfile.h"
#include "galaxy/Governments.h"
#include "media/Font.h"

namespace vantrell {
namespace {

using PortProfileTest = LandedFixture;

struct ProfileCase {
    const char* what;
    int type;
    int cheapest;  // the good given the lowest base factor, or -1 for all equal
    int expectedGood;
    const char* kind;
};

// The line names the governing power, world or station, the tech level and the good whose
// base price factor is lowest at the port; all equal, the first good.
TEST_F(PortProfileTest, TheLineNamesTheGovernmentKindTechLevelAndTheCheapestGood) {
    const ProfileCase cases[] = {
        {"a world cheapest in the fourth good", 0, 3, 3, "world"},
        {"a station cheapest in the last good", 1, 9, 9, "station"},
        {"a world with every factor equal", 0, -1, 0, "world"},
    };
    StarSystem system;
    system.government = 2;
    system.techLevel = 7;
    for (const ProfileCase& c : cases) {
        Planet port;
        port.type = c.type;
        port.basePrice.fill(1.1);
        if (c.cheapest >= 0) port.basePrice[static_cast<size_t>(c.cheapest)] = 0.6;
        port.currentPrice.fill(0.2);  // what the market is known for does not follow today's trade
        EXPECT_EQ(port_profile::cheapestGood(port), c.expectedGood) << c.what;
        const std::string expected = game->governments->government(2).name() + " " + c.kind +
                                     ", tech level 7, known for cheap " +
                                     game->commodities->name(c.expectedGood);
        EXPECT_EQ(port_profile::line(system, port, *game->governments, *game->commodities), expected)
            << c.what;
    }
}

// The hub centres the line under its title in the medium font; every port's line stays
// inside the panel's frame (x 133 to 667) with room to spare.
TEST_F(PortProfileTest, EveryPortsLineFitsBesideTheLeaveButton) {
    Font& font = game->fonts->mediumFont;
    int widest = 0;
    std::string widestLine;
    for (int i = 0; i < game->galaxy->systemCount(); ++i) {
        const StarSystem& system = game->galaxy->system(i);
        for (const auto& port : system.planets) {
            const std::string line =
                port_profile::line(system, *port, *game->governments, *game->commodities);
            if (font.width(line) > widest) {
                widest = font.width(line);
                widestLine = line;
            }
        }
    }
    ASSERT_GT(widest, 0);
    EXPECT_LT(widest, 667 - 133 - 40) << widestLine;
}

}  // namespace
}  // namespace vantrell
