/*
 * Checks GalaxyCheck::validate against a small valid galaxy, and against copies of it with one
 * figure of system 1 pushed out of range; each copy must be refused with an error that names the
 * system and the figure. The parameterised suite applies each BadContent change to a fresh
 * sample() before validating. It also checks which picture names plainFileName accepts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "galaxy/GalaxyCheck.h"
#include "galaxy/GalaxyFile.h"

namespace vantrell {
namespace {

// Three systems, S0 to S2, each with one planet named P that uses planetrocky.png. Every figure is
// in range, so validate accepts it, and each bad case differs from it by one field.
GalaxyData sample() {
    GalaxyData data;
    for (int i = 0; i < 3; ++i) {
        std::string name = "S";
        name += std::to_string(i);
        GalaxySystem s{name, i, 100 + i, 200, 5, 8, 0.2, 0.1, {}};
        s.planets.push_back({0, "P", 1.0, -400, 900, "planetrocky.png", 110, 110});
        data.systems.push_back(s);
    }
    return data;
}

// One refused case: what labels it in test output, change breaks one field of system 1, and named
// is text the error must contain.
struct BadContent {
    const char* what;
    std::function<void(GalaxyData&)> change;
    const char* named;
};

// gtest calls this to print a parameter, so a failing case shows its label instead of the struct's
// raw bytes.
void PrintTo(const BadContent& c, std::ostream* os) {
    *os << c.what;
}

class GalaxyContent : public ::testing::TestWithParam<BadContent> {};

TEST(GalaxyContent, AnOrdinaryGalaxyPasses) {
    std::string error;
    EXPECT_TRUE(GalaxyCheck::validate(sample(), error)) << error;
}

TEST_P(GalaxyContent, EachFigureOutOfRangeIsRefusedNamingItsSystem) {
    GalaxyData data = sample();
    GetParam().change(data);
    std::string error;
    EXPECT_FALSE(GalaxyCheck::validate(data, error));
    // Every change touches systems[1], so the error must point at index 1 and its name S1.
    EXPECT_NE(error.find("system 1 (S1)"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().named), std::string::npos) << error;
}

// kHuge is the largest int and -kHuge - 1 the smallest, used to test figures at the int limits.
constexpr int kHuge = std::numeric_limits<int>::max();
const double kNaN = std::nan("");

// Cases are named Case0, Case1 and so on by index, because the what labels hold spaces, which
// gtest does not allow in test names. In "shares above one", 0.95 plus the other share from
// sample() passes 1.
INSTANTIATE_TEST_SUITE_P(
    Figures, GalaxyContent,
    ::testing::Values(
        BadContent{"government 7", [](GalaxyData& d) { d.systems[1].government = 7; }, "government 7"},
        BadContent{"government -1", [](GalaxyData& d) { d.systems[1].government = -1; }, "government -1"},
        BadContent{"huge traffic", [](GalaxyData& d) { d.systems[1].traffic = kHuge; }, "traffic"},
        BadContent{"negative traffic", [](GalaxyData& d) { d.systems[1].traffic = -1; }, "traffic"},
        BadContent{"map x at the int limit", [](GalaxyData& d) { d.systems[1].x = kHuge; }, "has x"},
        BadContent{"map y at the int floor", [](GalaxyData& d) { d.systems[1].y = -kHuge - 1; }, "has y"},
        BadContent{"share not a number", [](GalaxyData& d) { d.systems[1].independentShare = kNaN; },
                   "share nan"},
        BadContent{"share infinite", [](GalaxyData& d) { d.systems[1].pirateShare = INFINITY; },
                   "pirate share"},
        BadContent{"shares above one", [](GalaxyData& d) { d.systems[1].independentShare = 0.95; },
                   "summing above 1"},
        BadContent{"planet width", [](GalaxyData& d) { d.systems[1].planets[0].width = kHuge; }, "width"},
        BadContent{"planet height 0", [](GalaxyData& d) { d.systems[1].planets[0].height = 0; }, "height 0"},
        BadContent{"planet far out", [](GalaxyData& d) { d.systems[1].planets[0].x = kHuge; },
                   "planet 0 (P) has x"},
        BadContent{"market size", [](GalaxyData& d) { d.systems[1].planets[0].marketSize = kNaN; },
                   "market size"},
        BadContent{"picture outside the art folder",
                   [](GalaxyData& d) { d.systems[1].planets[0].imageFile = "../../outside.png"; },
                   "outside.png"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Only bare names pass: empty, dot names, a slash or backslash, a leading dot and whitespace are
// all refused.
TEST(GalaxyContent, PictureNamesArePlainFileNames) {
    for (const char* good : {"planetrocky.png", "large_space-station.bmp", "a.jpg"})
        EXPECT_TRUE(GalaxyCheck::plainFileName(good)) << good;
    for (const char* bad : {"", ".", "..", "../x.png", "/etc/passwd", "gui/x.png", ".hidden.png", "a\\b.png",
                            "name with space.png", "tab\t.png"})
        EXPECT_FALSE(GalaxyCheck::plainFileName(bad)) << bad;
}

}  // namespace
}  // namespace vantrell
