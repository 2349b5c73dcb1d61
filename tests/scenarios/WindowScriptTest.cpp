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

}  // namespace
}  // namespace vantrell::scenario
