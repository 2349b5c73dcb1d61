#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FlightFixture.h"
#include "galaxy/Galaxy.h"
#include "galaxy/Governments.h"
#include "media/Font.h"
#include "media/Picture.h"
#include "ui/Label.h"

namespace vantrell {
namespace {

using TextFitTest = FlightFixture;

enum class Names { ShipClasses, Missiles, Systems, Planets, Governments, None };

// One place a text is drawn: the font, the x it is drawn at (as a label's x), what stands
// before the name, and the first column the text must leave clear (a box's edge, an icon
// beside the line, or the x of the value after a caption).
struct TextBox {
    const char* where;
    Font Fonts::*font;
    int x;
    const char* prefix;
    int clearFrom;
    Names names;
};

// The HUD's boxes end at x = 187, and the next-weapon icon (x 163) sits beside the weapon
// line, which names the selected missile. The map's information blocks run from 15 to 185
// with values at 105; the pilot info window sits at x = 100.
const TextBox kBoxes[] = {
    {"HUD target class", &Fonts::smallFont, 21, "Ship Class: ", 187, Names::ShipClasses},
    {"HUD target government", &Fonts::smallFont, 21, "Government: ", 187, Names::Governments},
    {"HUD selected missile", &Fonts::smallFont, 21, "Weapon: ", 163, Names::Missiles},
    {"HUD system", &Fonts::smallFont, 21, "System: ", 187, Names::Systems},
    {"map block system name", &Fonts::smallFont, 105, "", 185, Names::Systems},
    {"map block government", &Fonts::smallFont, 105, "", 185, Names::Governments},
    {"map block widest caption", &Fonts::smallBlueFont, 30, "Government:", 105, Names::None},
    {"pilot info ship class", &Fonts::smallFont, 225, "", 350, Names::ShipClasses},
    {"pilot info widest caption", &Fonts::smallBlueFont, 140, "Distance Traveled:", 240, Names::None},
    {"pilot info ship caption", &Fonts::smallBlueFont, 160, "Ship Class:", 225, Names::None},
    {"planet hub title", &Fonts::textFont, 125, "", 675, Names::Planets},
};

class NameLists {
public:
    explicit NameLists(const Game& game) {
        for (int i = 0; i < game.shipClasses->count(); ++i)
            classes.push_back(game.shipClasses->shipClass(i).name);
        for (int i = 0; i < game.weapons->count(); ++i) {
            if (game.weapons->weapon(i).kind == kWeaponMissile)
                missiles.push_back(game.weapons->weapon(i).name);
        }
        for (int i = 0; i < game.governments->count(); ++i)
            governments.push_back(game.governments->government(i).name());
        for (int i = 0; i < game.galaxy->systemCount(); ++i) {
            const StarSystem& s = game.galaxy->system(i);
            systems.push_back(s.name);
            // The hub's title names the port and its system.
            for (const auto& planet : s.planets) planets.push_back(planet->name + ", " + s.name);
        }
    }
    const std::vector<std::string>& of(Names names) const {
        switch (names) {
            case Names::ShipClasses:
                return classes;
            case Names::Missiles:
                return missiles;
            case Names::Systems:
                return systems;
            case Names::Planets:
                return planets;
            case Names::Governments:
                return governments;
            case Names::None:
                break;
        }
        return none;
    }

private:
    std::vector<std::string> classes, missiles, systems, planets, governments, none{""};
};

TEST_F(TextFitTest, TheWidestNamesStayInsideEveryBoxThatShowsThem) {
    const NameLists lists(*game);
    for (const TextBox& box : kBoxes) {
        Font& font = (*game->fonts).*box.font;
        const std::vector<std::string>& names = lists.of(box.names);
        ASSERT_FALSE(names.empty()) << box.where;
        std::string widest;
        for (const std::string& name : names) {
            if (font.width(box.prefix + name) > font.width(box.prefix + widest)) widest = name;
        }
        const Label label(box.x, 0, font, box.prefix + widest, false);
        EXPECT_LE(label.right(), box.clearFrom) << box.where << ": \"" << box.prefix + widest << "\"";
    }
}

// Draws one label on a black screen and answers the rightmost column with a lit pixel.
class DrawnLabel {
public:
    DrawnLabel(Game& game, HeadlessKit& kit, const std::filesystem::path& folder)
        : game_(game), kit_(kit), folder_(folder) {}

    int rightmostLitColumn(Label& label) {
        game_.canvas->clearScreen(colourBlack);
        label.draw();
        const std::string path = (folder_ / "label.png").string();
        std::vector<uint32_t> pixels;
        int width = 0, height = 0;
        if (!kit_.saveScreenshot(path) || !kit_.loadPixels(path, pixels, width, height)) return -2;
        int rightmost = -1;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if ((pixels[static_cast<size_t>(y * width + x)] & 0xFFFFFF) != 0 && x > rightmost)
                    rightmost = x;
            }
        }
        return rightmost;
    }

private:
    Game& game_;
    HeadlessKit& kit_;
    std::filesystem::path folder_;
};

TEST_F(TextFitTest, ANameCutAtAnEdgeLeavesEverythingPastItDark) {
    std::filesystem::create_directories(folder);
    DrawnLabel drawn(*game, kit, folder);
    Font& font = game->fonts->smallFont;
    const std::string name = "WWWWWWWWWWWWWWW";  // the longest ship name, in the widest letter
    Label uncut(21, 372, font, "Name: " + name, false);
    const int uncutRight = drawn.rightmostLitColumn(uncut);
    ASSERT_GT(uncutRight, 156) << "the name must be long enough to need cutting";

    const int cuts[] = {156, 100, 60};
    for (int cutX : cuts) {
        Label cut(21, 372, font, "Name: " + name, false);
        cut.cutAt(cutX);
        const int right = drawn.rightmostLitColumn(cut);
        EXPECT_LT(right, cutX) << "cut at " << cutX;
        EXPECT_GE(right, cutX - font.charWidth('W') - font.spacing())
            << "the text runs right up to the cut at " << cutX;
    }
}

}  // namespace
}  // namespace vantrell
