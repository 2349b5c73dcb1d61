/*
 * Checks the game's story through headless runs of prepared scripts that also write a trace.
 * Helpers read the frame number off trace lines and test screenshots: a loose panel-blue colour
 * test, a probe that a dialogue window of a given size sits centred on the 800 by 600 screen, and
 * a count of lit pixels in the pilot info's cargo line. The opening test times the welcome
 * mission's end against the change into flight. The long test walks a table of checkpoints, one
 * dump each.
 */
#include <fstream>
#include <sstream>

#include "ScenarioFixture.h"

namespace vantrell::scenario {
namespace {

// The frame of the first trace line containing the text, or -1.
long traceFrame(const std::string& trace, const std::string& text) {
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        // Each trace line begins with its frame, which stol reads up to the first non-digit: "120
        // GameState 16 -> 0" gives 120.
        if (line.find(text) != std::string::npos) return std::stol(line);
    }
    // -1 lies below every frame, so a caller asserting a positive frame catches a missing line.
    return -1;
}

bool isPanelBlue(uint32_t pixel) {
    const int r = (pixel >> 16) & 0xff, g = (pixel >> 8) & 0xff, b = pixel & 0xff;
    // A loose match: blue above 150 and more than 60 above both red and green, so 0x3366ff (51,
    // 102, 255) passes while a grey does not.
    return b > 150 && b > r + 60 && b > g + 60;
}

// A dialogue window of that size centred on the screen: its rim is panel blue all round,
// and the pixels just outside it are not.
void expectCentredWindow(const fs::path& shot, int width, int height) {
    SDL_Surface* s = loadShot(shot);
    ASSERT_NE(s, nullptr) << shot;
    // For 350 by 200: left 225, top 200, right 574, bottom 399, middle 400, 300.
    const int left = (800 - width) / 2, top = (600 - height) / 2;
    const int right = left + width - 1, bottom = top + height - 1;
    const int midX = left + width / 2, midY = top + height / 2;
    // Two pixels inside each edge, at its middle, must be blue, and three pixels outside must not,
    // which pins the size as well as the position.
    for (const auto& [x, y] :
         {std::pair{left + 2, midY}, {right - 2, midY}, {midX, top + 2}, {midX, bottom - 2}})
        EXPECT_TRUE(isPanelBlue(pixelAt(s, x, y))) << shot << " rim at " << x << "," << y;
    for (const auto& [x, y] :
         {std::pair{left - 3, midY}, {right + 3, midY}, {midX, top - 3}, {midX, bottom + 3}})
        EXPECT_FALSE(isPanelBlue(pixelAt(s, x, y))) << shot << " outside at " << x << "," << y;
    SDL_FreeSurface(s);
}

// Lit pixels of the first line of the pilot info's cargo box.
int cargoLinePixels(const fs::path& shot) {
    SDL_Surface* s = loadShot(shot);
    // -1 when the shot will not load, kept apart from a line with nothing lit.
    if (!s) return -1;
    int lit = 0;
    for (int y = 226; y < 242; ++y) {
        // A pixel counts as lit when its green channel exceeds 160, over a 190 by 16 box.
        for (int x = 455; x < 645; ++x) lit += ((pixelAt(s, x, y) >> 8) & 0xff) > 160;
    }
    SDL_FreeSurface(s);
    return lit;
}

TEST_F(ScenarioTest, ANewPilotIsWelcomedThenMeetsTheContactOnAlexanderPrime) {
    const fs::path script = prepareScript("plot-opening.script");
    ASSERT_EQ(run("--script " + script.string() + " --trace " + (out / "trace.txt").string()), 0)
        << read(out / "stderr");
    const std::string trace = read(out / "trace.txt");

    const long flying = traceFrame(trace, "GameState 16 -> 0");
    ASSERT_GT(flying, 0) << "the new pilot screen hands over to flight";
    // Both frames come from the same trace, so the removal must be logged on the very next frame.
    EXPECT_EQ(traceFrame(trace, "RemoveActivePlotMission Start, ID: 90"), flying + 1)
        << "the welcome mission ends on the first frame in flight";
    auto welcome = readDump(out / "welcome.txt");
    EXPECT_EQ(welcome["state"], "14");
    EXPECT_EQ(welcome["missions.active"], "95");
    expectCentredWindow(out / "welcome.png", 350, 200);

    auto free = readDump(out / "free.txt");
    EXPECT_EQ(free["state"], "0");
    EXPECT_EQ(free["pilot.rank"], "Free");
    EXPECT_EQ(free["pilot.awards"], "Certificate of Freedom");

    auto contact = readDump(out / "contact.txt");
    EXPECT_EQ(contact["system.name"], "Alexander");
    EXPECT_EQ(contact["state"], "14") << "the contact speaks over the planet";
    EXPECT_EQ(contact["dialogue.caption"], "Jax Brennan");
    EXPECT_EQ(contact["missions.active"], "100");
    expectCentredWindow(out / "contact.png", 500, 300);

    auto plans = readDump(out / "plans.txt");
    EXPECT_EQ(plans["state"], "3") << "both of the contact's dialogues answered";
    EXPECT_EQ(plans["missions.active"], "100");
    // The contact's dialogues pay nothing: the credits stay as they were when the pilot was freed.
    EXPECT_EQ(plans["pilot.credits"], free["pilot.credits"]);
    // The data rod appears in the pilot info's cargo box.
    const int before = cargoLinePixels(out / "nocargo.png");
    const int after = cargoLinePixels(out / "cargo.png");
    ASSERT_GE(before, 0);
    EXPECT_NE(after, before);
}

// The whole story through the real screens, checked at every turn: where the player is,
// which plot missions run, the rank, the credits and the awards.
TEST_F(ScenarioTest, ThePlotPlaysFromANewPilotToItsEnd) {
    const fs::path script = prepareScript("plot.script");
    ASSERT_EQ(run("--script " + script.string() + " --trace " + (out / "trace.txt").string()), 0)
        << read(out / "stderr");
    // One row per dump the script writes; each field is turned into the string the dump holds
    // before comparing.
    struct Checkpoint {
        const char* dump;
        int state;
        int system;
        const char* active;
        const char* rank;
        int credits;
        int awards;           // how many of the four below, received in that order
        const char* caption;  // of the dialogue showing; "" when none
    };
    const Checkpoint story[] = {
        {"welcome", 14, 23, "95", "Free", 15000, 1, ""},
        {"contact", 14, 29, "100", "Free", 15000, 1, "Jax Brennan"},
        {"librarian", 14, 36, "105", "Recruit Third Class", 20000, 1, "Freedom Alliance Librarian"},
        {"robotjob", 3, 29, "110", "Recruit Third Class", 20000, 1, ""},
        {"robot", 14, 85, "115,111", "Recruit Second Class", 26000, 1, "Unit K-7"},
        {"pirates-left", 0, 29, "115", "Recruit Second Class", 26000, 1, ""},
        {"helmet", 14, 29, "120", "Recruit Second Class", 26000, 1, "Jax Brennan"},
        {"cassidarius", 0, 23, "120", "Recruit Second Class", 26000, 1, ""},
        {"dropped", 14, 23, "125,121", "Recruit First Class", 34000, 1, ""},
        {"patrol", 0, 23, "125,121", "Recruit First Class", 34000, 1, ""},
        {"helmetgift", 14, 29, "130", "Recruit First Class", 34000, 2, "Jax Brennan"},
        {"rosaka", 0, 34, "130", "Recruit First Class", 34000, 2, ""},
        {"captured", 14, 34, "132,131", "Ensign", 44000, 2, "Jax Brennan"},
        {"member", 14, 29, "200", "Ensign", 44000, 3, "Jax Brennan"},
        {"alavin", 0, 52, "200", "Ensign", 44000, 3, ""},
        {"caged", 14, 52, "300,201", "Battle Ensign", 59000, 4, "Captain Drask"},
        {"end", 0, 52, "300", "Battle Ensign", 59000, 4, ""},
    };
    const std::string awards[] = {"Certificate of Freedom", "Custom Plastic Helmet",
                                  "Freedom Alliance Membership", "Medal of Valor"};
    for (const Checkpoint& c : story) {
        SCOPED_TRACE(c.dump);
        auto dump = readDump(out / (std::string(c.dump) + ".txt"));
        EXPECT_EQ(dump["state"], std::to_string(c.state));
        EXPECT_EQ(dump["system.index"], std::to_string(c.system));
        EXPECT_EQ(dump["missions.active"], c.active);
        EXPECT_EQ(dump["pilot.rank"], c.rank);
        EXPECT_EQ(dump["pilot.credits"], std::to_string(c.credits));
        std::string received;
        // Joins the first c.awards names with " | ": a count of 2 gives "Certificate of Freedom |
        // Custom Plastic Helmet", and 0 gives "".
        for (int i = 0; i < c.awards; ++i) received += (i ? " | " : "") + awards[i];
        EXPECT_EQ(dump["pilot.awards"], received);
        // A dump without a caption key reads as "" through operator[], which matches the rows with
        // no dialogue.
        EXPECT_EQ(dump["dialogue.caption"], c.caption);
    }
    EXPECT_EQ(readDump(out / "cassidarius.txt")["messages"],
              "Can't land - you are in the middle of a mission.");
    // Here the window spans 150 to 649 across and 150 to 449 down.
    expectCentredWindow(out / "shutdown.png", 500, 300);
}

}  // namespace
}  // namespace vantrell::scenario
