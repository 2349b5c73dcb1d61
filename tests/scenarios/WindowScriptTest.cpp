#include "ScenarioFixture.h"
#include "support/VirtualDisplay.h"

namespace vantrell::scenario {
namespace {

// The real window under a virtual X display takes a script's input by the same path as the
// headless kit: the same script, run on either, leaves the title on the frame its Enter
// came and opens the options with a scripted click.
class WindowScript : public ScenarioTest {
protected:
    // The game on the real window, windowed, on a virtual X display with a silent sound device.
    int runWindowed(const std::string& arguments) {
        const std::string command = test_support::onVirtualDisplay(1024, 768) + "SDL_AUDIODRIVER=dummy " +
                                    std::string(VANTRELL_GAME_PATH) + " --windowed --seed 7 --user-dir " +
                                    (out / "user").string() + " " + arguments + " >" +
                                    (out / "stdout").string() + " 2>" + (out / "stderr").string();
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string dumped(const fs::path& dump, const std::string& key) {
        std::istringstream lines(read(dump));
        std::string line;
        while (std::getline(lines, line)) {
            if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
        }
        return "(no " + key + ")";
    }
};

TEST_F(WindowScript, AScriptedEnterAndClickReachTheGameOnEitherKit) {
    std::ofstream(out / "menu.script") << "5 key-down Enter\n6 key-up Enter\n"
                                       << "7 dump " << (out / "after-enter.txt").string() << "\n"
                                       << "30 mouse-move 625 460\n31 button-down left\n32 button-up left\n"
                                       << "50 dump " << (out / "after-click.txt").string() << "\n51 quit\n";
    for (const bool windowed : {false, true}) {
        SCOPED_TRACE(windowed ? "real window" : "headless");
        fs::remove_all(out / "user");
        const std::string script = "--script " + (out / "menu.script").string();
        ASSERT_EQ(windowed ? runWindowed(script) : run(script), 0) << read(out / "stderr");
        EXPECT_EQ(dumped(out / "after-enter.txt", "state"), "1");
        EXPECT_EQ(dumped(out / "after-click.txt", "state"), "12");
        EXPECT_EQ(dumped(out / "after-click.txt", "mouse.x"), "625");
        EXPECT_EQ(dumped(out / "after-click.txt", "mouse.y"), "460");
    }
}

// A session in the real window played with a game pad alone is recorded, and its headless
// replay reads the same pad and gives the same dumps: plugged in under its name, a dialogue
// closed by the d-pad and A, the stick turning, the d-pad thrusting, A firing, the stick let
// go into its dead zone, and the pad pulled out.
TEST_F(WindowScript, APadSessionInTheWindowReplaysToTheSameDumps) {
    const long checkpoints[] = {10, 60, 120, 150};
    fs::create_directories(out / "session");
    fs::create_directories(out / "replay");
    std::multimap<long, std::string> session = {
        {1, "set-state 0"}, {1, "pad-plug Round Trip Pad"}, {4, "pad-down dpdown"}, {4, "pad-up dpdown"},
        {6, "pad-down a"}, {6, "pad-up a"}, {17, "pad-axis leftx 800"}, {50, "pad-axis leftx 90"},
        {50, "pad-down dpup"}, {90, "pad-up dpup"}, {100, "pad-down a"}, {110, "pad-up a"},
        {140, "pad-unplug"}, {151, "quit"}};
    std::ofstream replay(out / "replay.script");
    for (const long frame : checkpoints) {
        const std::string name = std::to_string(frame) + ".txt";
        session.emplace(frame, "dump " + (out / "session" / name).string());
        replay << frame << " dump " << (out / "replay" / name).string() << "\n";
    }
    replay.close();
    std::ofstream script(out / "pad.script");
    for (const auto& [frame, line] : session) script << frame << " " << line << "\n";
    script.close();
    ASSERT_EQ(runWindowed("--script " + (out / "pad.script").string()), 0) << read(out / "stderr");

    const fs::path first = out / "session" / "10.txt";
    EXPECT_EQ(dumped(first, "pad.name"), "Round Trip Pad");
    EXPECT_EQ(dumped(first, "pad.on"), "1");
    EXPECT_EQ(dumped(first, "dialogue.showing"), "0");
    const fs::path flown = out / "session" / "120.txt";
    EXPECT_NE(dumped(flown, "player.heading"), dumped(first, "player.heading"));
    EXPECT_NE(dumped(flown, "player.vx"), "0");
    EXPECT_NE(dumped(out / "session" / "150.txt", "pilot.shotsFired"), "0");
    EXPECT_EQ(dumped(out / "session" / "150.txt", "pad.name"), "");
    EXPECT_EQ(dumped(out / "session" / "150.txt", "pad.on"), "0");

    std::vector<fs::path> recordings;
    for (const auto& entry : fs::directory_iterator(out / "user" / "recordings")) recordings.push_back(entry.path());
    ASSERT_EQ(recordings.size(), 1u);
    ASSERT_EQ(run("--replay " + recordings[0].string() + " --script " + (out / "replay.script").string()), 0)
        << read(out / "stderr");
    for (const long frame : checkpoints) {
        SCOPED_TRACE(frame);
        const std::string name = std::to_string(frame) + ".txt";
        EXPECT_EQ(read(out / "replay" / name), read(out / "session" / name));
    }
}

}  // namespace
}  // namespace vantrell::scenario
