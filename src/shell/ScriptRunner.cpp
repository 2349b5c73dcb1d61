#include "shell/ScriptRunner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include "flight/ComputerPilots.h"
#include "flight/PilotRoster.h"
#include "flight/Ship.h"
#include "flight/SpaceScene.h"
#include "flight/Traffic.h"
#include "galaxy/Galaxy.h"
#include "media/AtomicFile.h"
#include "media/BinaryReader.h"
#include "media/BoundedFile.h"
#include "media/ContentDigest.h"
#include "media/InputManager.h"
#include "media/Kit.h"
#include "media/RendererKit.h"
#include "pilot/Pilot.h"
#include "shell/PilotFiles.h"
#include "shell/SessionRecorder.h"

namespace vantrell {

namespace {

// Coordinates beyond this would overflow the int arithmetic of screen, radar, target and
// pointer positions; a spawn, a placing or a pointer farther out is brought back to it.
constexpr double kCoordinateLimit = 1000000;
constexpr double kFullTurn = 360.0;

bool isInputCommand(const std::string& name) {
    return name == "key-down" || name == "key-up" || name == "mouse-move" || name == "button-down" ||
           name == "button-up" || name == "wheel" || name == "set-state" || name == "spawn" ||
           name == "place" || name == "place-near-target" || name == "damage-target" || name == "type" ||
           name == "taps" || name == "key-repeat" || name == "window-size" || name == "window-mode" ||
           name == "pointer" || name == "pointer-path" || name == "focus-lost" || name == "focus-gained" || name.starts_with("pad-");
}

// The input lines beyond input that change the world: a recorded session's script is
// replayed with them, as they ran. A save, run after the draw, records itself there.
bool changesTheWorld(const std::string& name) {
    return name == "set-state" || name == "spawn" || name == "place" || name == "place-near-target" ||
           name == "damage-target" || name == "window-mode";
}

}  // namespace

template <typename Run>
void ScriptRunner::forFrame(long frame, bool afterDraw, Run run) {
    // Commands of one frame run in file order within their phase.
    const auto& commands = script_.commands();
    for (size_t i = next_; i < commands.size() && commands[i].frame <= frame; ++i) {
        if (commands[i].frame == frame && isInputCommand(commands[i].name) != afterDraw) run(commands[i]);
    }
    if (afterDraw) {
        while (next_ < commands.size() && commands[next_].frame <= frame) ++next_;
    }
}

void ScriptRunner::beforeInput(Game& game) {
    stepPointerPath(game);
    forFrame(game.frameNumber, false, [&](const ScriptCommand& c) { runInput(game, c); });
    stepTyping(game);
    stepTaps(game);
}

void ScriptRunner::beforePresent(Game& game) {
    forFrame(game.frameNumber, true, [&](const ScriptCommand& c) { runAfterDraw(game, c); });
    giveNextStep(game);
}

// The clock takes its step as the frame begins, before any command of that frame runs: the
// step of the next frame is given now. A step stays until another is given.
void ScriptRunner::giveNextStep(Game& game) {
    const long next = game.frameNumber + 1;
    const auto& commands = script_.commands();
    for (; stepsNext_ < commands.size() && commands[stepsNext_].frame <= next; ++stepsNext_) {
        const ScriptCommand& c = commands[stepsNext_];
        if (c.name != "frame-step") continue;
        steps_.clear();
        for (size_t i = 0; i < c.steps.size(); ++i) steps_.push_back(Step{c.frame + static_cast<long>(i), c.steps[i]});
    }
    while (!steps_.empty() && steps_.front().frame < next) steps_.pop_front();
    if (!steps_.empty() && steps_.front().frame == next) game.clock.setStep(steps_.front().micros);
}

void ScriptRunner::runInput(Game& game, const ScriptCommand& c) {
    if (game.recorder() && changesTheWorld(c.name)) game.recorder()->recordCommand(c, false);
    if (c.name == "set-state") {
        // A script may start flying before any menu has entered a system.
        Galaxy* galaxy = game.galaxy.get();
        if (c.code == kStateSpace && galaxy && !galaxy->systemEntered())
            game.moves.enterSystem(galaxy->currentSystem);
        game.setGameState(c.code);
        return;
    }
    if (c.name == "spawn") {
        spawn(game, c);
        return;
    }
    if (c.name == "place") {
        place(game, c);
        return;
    }
    if (c.name == "place-near-target" || c.name == "damage-target") {
        actOnTarget(game, c);
        return;
    }
    // The window commands act on whichever kit runs, the real window's too.
    if (c.name == "window-size") {
        game.kit.setWindowSize(c.x, c.y);
        return;
    }
    if (c.name == "window-mode") {
        game.kit.setFullscreen(c.code == 0);
        return;
    }
    if (c.name == "type") {
        typing_ += c.argument;
        return;
    }
    if (c.name == "taps") {
        // The first press comes now, the rest at their pause from it on the kit's clock.
        const double now = kit_->millis();
        for (int i = 0; i < c.value; ++i) taps_.push_back(Tap{game.input->kitKeyFor(c.code), now + i * c.fraction});
        return;
    }
    if (c.name == "key-repeat") {
        kit_->repeatKey(game.input->kitKeyFor(c.code));
        return;
    }
    if (c.name.starts_with("pad-")) {
        runPad(c);
        return;
    }
    if (c.name == "key-down" || c.name == "key-up") {
        const bool down = c.name == "key-down";
        const int kitKey = c.code == kAltKey ? InputManager::altKitKey() : game.input->kitKeyFor(c.code);
        if (c.code == kKeyMouseLeft || c.code == kKeyMouseRight) {
            kit_->setMouseButton(c.code - kKeyMouseLeft, down);
        } else {
            kit_->setKey(kitKey, down);
        }
    } else if (c.name == "pointer") {
        const Point at = withinLimit(game, c, c.x, c.y);
        kit_->setPointer(static_cast<int>(at.x), static_cast<int>(at.y));
    } else if (c.name == "pointer-path") {
        followPointerPath(game, c);
    } else if (c.name == "focus-lost") {
        kit_->loseFocus();
    } else if (c.name == "focus-gained") {
        kit_->gainFocus();
    } else if (c.name == "mouse-move") {
        const Point at = withinLimit(game, c, c.x, c.y);
        kit_->setMousePosition(static_cast<int>(at.x), static_cast<int>(at.y));
    } else if (c.name == "button-down" || c.name == "button-up") {
        kit_->setMouseButton(c.code, c.name == "button-down");
    } else if (c.name == "wheel") {
        kit_->addWheel(c.code == 0 ? 1 : -1);
    }
}

// The path's first place is taken now, the others on their frames; a new path replaces what
// is left of the last.
void ScriptRunner::followPointerPath(Game& game, const ScriptCommand& c) {
    path_.clear();
    for (size_t i = 0; i < c.path.size(); ++i) path_.push_back(PathPlace{c.frame + 1 + static_cast<long>(i), c.path[i], &c});
    const Point at = withinLimit(game, c, c.x, c.y);
    kit_->setPointer(static_cast<int>(at.x), static_cast<int>(at.y));
}

void ScriptRunner::stepPointerPath(Game& game) {
    while (!path_.empty() && path_.front().frame < game.frameNumber) path_.pop_front();
    if (path_.empty() || path_.front().frame != game.frameNumber) return;
    const PathPlace& place = path_.front();
    const Point at = withinLimit(game, *place.command, place.at.x, place.at.y);
    kit_->setPointer(static_cast<int>(at.x), static_cast<int>(at.y));
    path_.pop_front();
}

// A button or an axis plugs the pad in first when none is.
void ScriptRunner::runPad(const ScriptCommand& c) {
    if (c.name == "pad-plug") {
        kit_->plugPad(c.argument.empty() ? kScriptedPadName : c.argument);
        return;
    }
    if (c.name == "pad-unplug") {
        kit_->unplugPad();
        return;
    }
    if (!kit_->joystickPresent()) kit_->plugPad(kScriptedPadName);
    if (c.name == "pad-axis") {
        kit_->setPadAxis(c.code, c.value);
    } else {
        kit_->setPadButton(c.code, c.name == "pad-down");
    }
}

// A computer ship from a pilot template at a chosen spot, holding still until told otherwise.
void ScriptRunner::spawn(Game& game, const ScriptCommand& c) {
    if (!game.roster->validTemplate(c.code)) {
        failure_ =
            "line " + std::to_string(c.line) + ": there is no pilot template " + std::to_string(c.code);
        return;
    }
    const Point at = withinLimit(game, c, c.x, c.y);
    Ship& ship = traffic::spawnFromTemplate(game, c.code);
    ship.x = at.x;
    ship.y = at.y;
    ship.vx = 0;
    ship.vy = 0;
    computer_pilots::setBehaviour(game, ship, kBehaviourHold);
}

ScriptRunner::Point ScriptRunner::withinLimit(Game& game, const ScriptCommand& c, double x, double y) {
    const Point at{std::clamp(x, -kCoordinateLimit, kCoordinateLimit),
                   std::clamp(y, -kCoordinateLimit, kCoordinateLimit)};
    if (at.x != x || at.y != y)
        game.trace.warning("script line " + std::to_string(c.line) + ": " + c.name + " position clamped to " +
                           std::to_string(std::lround(at.x)) + " " + std::to_string(std::lround(at.y)));
    return at;
}

namespace {

// Any number of whole turns is the same heading.
void putAtRest(Ship& ship, ScriptRunner::Point at, double heading) {
    ship.x = at.x;
    ship.y = at.y;
    ship.vx = 0;
    ship.vy = 0;
    const double turned = std::fmod(heading, kFullTurn);
    ship.setHeading(turned < 0.0 ? turned + kFullTurn : turned);
}

}  // namespace

void ScriptRunner::place(Game& game, const ScriptCommand& c) {
    if (Ship* ship = game.space->playerShip()) putAtRest(*ship, withinLimit(game, c, c.x, c.y), c.heading);
}

// Shortcuts for what a player would spend minutes flying or fighting for: reaching the
// targeted ship, or wearing it down.
void ScriptRunner::actOnTarget(Game& game, const ScriptCommand& c) {
    Ship* player = game.space->playerShip();
    Ship* target = player ? game.space->resolve(player->target) : nullptr;
    if (!target) {
        failure_ = "line " + std::to_string(c.line) + ": the player's ship has no target";
        return;
    }
    if (c.name == "damage-target") {
        target->shields = 0;
        target->hull = c.fraction * target->stats.maxHull;
        return;
    }
    putAtRest(*player, withinLimit(game, c, target->x + c.x, target->y + c.y), c.heading);
}

// Saves the pilot as leaving a planet does, and traces when the save begins and what reached
// the disk, so that a test that stops the game at any moment can tell every whole save from a
// torn one, and whether it stopped the game in the middle of one.
void ScriptRunner::save(Game& game) {
    PilotFiles& files = *game.pilotFiles;
    game.trace.line("Saving " + game.pilot->name + ".plt");
    if (!files.savePilot()) {
        failure_ = "cannot save the pilot: " + files.message();
        return;
    }
    const std::string path = files.pilotPath(game.pilot->name);
    std::string bytes;
    std::string problem;
    if (!BoundedFile::read(path, BinaryReader::kMaxFileBytes, bytes, problem)) {
        failure_ = "cannot read back " + path + ": " + problem;
        return;
    }
    game.trace.line("Saved " + game.pilot->name + ".plt: " + std::to_string(bytes.size()) +
                    " bytes, digest " + contentDigest(bytes));
}

void ScriptRunner::holdKey(Game& game, int code, bool down) {
    kit_->setKey(game.input->kitKeyFor(code), down);
}

void ScriptRunner::stepTyping(Game& game) {
    if (typingKey_ >= 0) {
        holdKey(game, typingKey_, false);
        if (typingShift_) holdKey(game, kKeyShiftLeft, false);
        typingKey_ = -1;
        return;
    }
    if (typing_.empty()) return;
    const char c = typing_.front();
    typing_.erase(typing_.begin());
    // Letters have the codes of their lower case; capitals add Shift.
    typingShift_ = std::isupper(static_cast<unsigned char>(c)) != 0;
    typingKey_ = std::tolower(static_cast<unsigned char>(c));
    if (typingShift_) holdKey(game, kKeyShiftLeft, true);
    holdKey(game, typingKey_, true);
}

// Each frame takes the presses whose moment has come since the last frame, in order, each a
// key going down and up again between two polls: the kit queues them all for typing.
void ScriptRunner::stepTaps(Game&) {
    const double now = kit_->millis();
    while (!taps_.empty() && taps_.front().atMs <= now) {
        kit_->setKey(taps_.front().kitKey, true);
        kit_->setKey(taps_.front().kitKey, false);
        taps_.pop_front();
    }
}

void ScriptRunner::runAfterDraw(Game& game, const ScriptCommand& c) {
    std::string error;
    if (c.name == "screenshot") {
        if (!game.kit.saveScreenshot(c.argument)) failure_ = "cannot write screenshot " + c.argument;
    } else if (c.name == "dump") {
        std::ostringstream out;
        game.dump(out);
        if (!writeOutputFile(c.argument, out.str(), error)) failure_ = "cannot write dump: " + error;
    } else if (c.name == "expect-trace") {
        if (!game.trace.contains(c.argument)) {
            failure_ = "line " + std::to_string(c.line) + ": no trace line contains '" + c.argument + "'";
        }
    } else if (c.name == "save") {
        if (game.recorder()) game.recorder()->recordCommand(c, true);
        save(game);
    } else if (c.name == "slow-saves") {
        game.pilotFiles->writePace.pause = std::chrono::milliseconds(c.value);
    } else if (c.name == "quit") {
        quit_ = true;
    }
}

}  // namespace vantrell
