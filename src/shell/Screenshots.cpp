/*
 * Saves the drawn frame as a PNG. save writes it once to a fixed temporary name, then hard-links
 * it to the first free time-stamped name and removes the temporary file, so a finished name never
 * shows a partial picture and never overwrites one. saveFrame supplies the user folder and
 * calendar time and tells the player the outcome.
 */
#include "shell/Screenshots.h"

#include <filesystem>
#include <system_error>

#include "media/Kit.h"
#include "shell/Game.h"

namespace vantrell::screenshots {

namespace {

// More shots than this within one second means something other than a finger on the key.
constexpr int kMaxShotsPerSecond = 100;
constexpr const char* kFolderName = "screenshots/";

}  // namespace

std::string fileName(std::time_t when, int shotOfSecond) {
    std::tm local{};
    // The reentrant localtime_r fills a local struct instead of a shared one.
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string name = std::string("vantrell-") + stamp;
    // Shot 1 gets no suffix; shot 3 of the same second gives "vantrell-STAMP-3.png".
    if (shotOfSecond > 1) {
        name += '-';
        name += std::to_string(shotOfSecond);
    }
    return name + ".png";
}

std::string save(Kit& kit, const std::string& folder, std::time_t when, std::string& error) {
    kit.createFolder(folder);
    const std::string temporary = folder + ".screenshot-in-progress.png";
    if (!kit.saveScreenshot(temporary)) {
        error = "cannot write " + temporary;
        return "";
    }
    std::error_code ec;
    std::string saved;
    // Tries shots 1 to 100 in order; an existing name moves on to the next, any other link error
    // stops the search.
    for (int shot = 1; shot <= kMaxShotsPerSecond && saved.empty(); ++shot) {
        const std::string name = fileName(when, shot);
        std::filesystem::create_hard_link(temporary, folder + name, ec);
        if (!ec) {
            saved = name;
        } else if (ec != std::errc::file_exists) {
            error = "cannot name " + folder + name + ": " + ec.message();
            break;
        }
    }
    // Reached with no error only when all 100 names for this second were taken.
    if (saved.empty() && error.empty()) error = "every name for this second in " + folder + " is taken";
    // The temporary file goes in every case once the picture was written; whether that removal
    // fails is not reported.
    std::filesystem::remove(temporary, ec);
    return saved;
}

void saveFrame(Game& game) {
    // Without a user folder that saves, nothing is written and the reason goes to the trace.
    if (!game.paths.saving()) {
        game.trace.warning("screenshot not saved: " + game.paths.savingProblem);
        game.tell("Screenshot not saved: this game saves nothing.");
        return;
    }
    std::string error;
    const std::string folder = game.paths.userFolder + kFolderName;
    const std::string name = save(game.kit, folder, static_cast<std::time_t>(game.calendarTime()), error);
    if (name.empty()) {
        game.trace.warning("screenshot not saved: " + error);
        game.tell("Screenshot not saved: " + error);
        return;
    }
    game.tell("Screenshot saved: " + folder + name);
}

}  // namespace vantrell::screenshots
