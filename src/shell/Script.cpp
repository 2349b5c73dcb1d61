/*
 * Turns harness script text into a list of ScriptCommand entries ordered by frame. parse reads the
 * text line by line. parseLine trims each line, skips blanks and '#' comments, reads the frame
 * number and command name, cuts a trailing comment, then hands the argument to a parser per
 * command that fills code, x, y, value, fraction, steps or path. A bad line stops parsing with
 * "NAME:LINE: problem". load bounds the file's size before parsing, and merge interleaves another
 * script by frame, relying on frames never decreasing within each.
 */
#include "shell/Script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

#include "media/BoundedFile.h"
#include "media/InputManager.h"
#include "media/PadButtons.h"
#include "ui/GameState.h"

namespace vantrell {

namespace {

// Removes spaces, tabs and carriage returns at both ends, so lines ending in CRLF read like
// others; a blank line gives "".
std::string trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The whole text must be one number: "12" passes, but "12x" and "12 3" fail because a second
// extraction still finds something.
bool parseInt(const std::string& text, int& value) {
    std::istringstream in(text);
    char extra = 0;
    return (in >> value) && !(in >> extra);
}

// Bounds for taps and window-size, repeated in their problem messages.
constexpr int kMaxTaps = 1000;
constexpr int kMinWindowSide = 200;
constexpr int kMaxWindowSide = 16384;
constexpr int kMaxTapIntervalMs = 1000;

// "Alt" has its own code. A number is taken as a key code directly, anything else as a key name.
// Either way the code counts as known only if keyName gives something other than "No Name", so bad
// numbers fail too.
bool parseKey(const std::string& argument, const InputManager& input, int& code, std::string& problem) {
    if (argument == "Alt") {
        code = kAltKey;
        return true;
    }
    int number = 0;
    if (parseInt(argument, number)) {
        code = number;
    } else {
        code = input.codeForName(argument);
    }
    if (input.keyName(code) == "No Name") {
        problem = "unknown key '" + argument + "'";
        return false;
    }
    return true;
}

bool parsePoint(const std::string& argument, ScriptCommand& command, std::string& problem) {
    std::istringstream in(argument);
    char extra = 0;
    // Exactly two whole numbers; a third word or trailing text fails.
    if ((in >> command.x >> command.y) && !(in >> extra)) return true;
    problem = "expected two whole numbers, got '" + argument + "'";
    return false;
}

bool parseChoice(const std::string& argument, const char* first, const char* second, int& code,
                 std::string& problem) {
    if (argument == first || argument == second) {
        // The first choice gives 0 and the second 1: "windowed" and "right" both give 1.
        code = argument == first ? 0 : 1;
        return true;
    }
    problem = std::string("expected ") + first + " or " + second + ", got '" + argument + "'";
    return false;
}

bool parsePadButton(const std::string& argument, int& button, std::string& problem) {
    button = padButtonFromName(argument);
    // A negative answer means the name is unknown.
    if (button >= 0) return true;
    problem = "unknown pad button '" + argument + "'";
    return false;
}

bool parsePadAxis(const std::string& argument, ScriptCommand& command, std::string& problem) {
    std::istringstream in(argument);
    std::string axis;
    char extra = 0;
    if ((in >> axis >> command.value) && !(in >> extra)) {
        command.code = padAxisFromName(axis);
        // The axis name must be known and the value within plus or minus kPadAxisRange.
        if (command.code >= 0 && command.value >= -kPadAxisRange && command.value <= kPadAxisRange)
            return true;
    }
    problem = "expected a pad axis and a value from -1000 to 1000, got '" + argument + "'";
    return false;
}

bool needArgument(const std::string& argument, std::string& problem) {
    if (!argument.empty()) return true;
    problem = "missing argument";
    return false;
}

// Only what a player can type into a name: letters, digits and spaces.
bool typeable(const std::string& text, std::string& problem) {
    for (char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ') {
            problem = "type takes letters, digits and spaces, got '" + text + "'";
            return false;
        }
    }
    return true;
}

// "COUNT INTERVAL KEY": a burst of presses of one key, faster than the frames come.
bool parseTaps(const std::string& argument, const InputManager& input, ScriptCommand& command,
               std::string& problem) {
    std::istringstream args(argument);
    int interval = 0;
    std::string key;
    if (!(args >> command.value >> interval) || command.value < 1 || command.value > kMaxTaps || interval < 1 ||
        interval > kMaxTapIntervalMs) {
        problem = "expected a count of 1 to 1000, a pause of 1 to 1000 milliseconds and a key, got '" +
                  argument + "'";
        return false;
    }
    command.fraction = interval;
    // The key is the rest of the line, so a name containing spaces still reads whole.
    std::getline(args, key);
    if (!parseKey(trim(key), input, command.code, problem)) return false;
    if (command.code == kAltKey || command.code == kKeyMouseLeft || command.code == kKeyMouseRight) {
        problem = "taps take a keyboard key, got '" + trim(key) + "'";
        return false;
    }
    return true;
}

// A step in milliseconds with at most three decimals, as whole microseconds.
bool parseStepMs(const std::string& text, int64_t& micros) {
    const size_t dot = text.find('.');
    const std::string whole = text.substr(0, dot);
    const std::string decimals = dot == std::string::npos ? "" : text.substr(dot + 1);
    const auto digits = [](const std::string& part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    };
    if (whole.empty() || whole.size() > 6 || decimals.size() > 3 || !digits(whole) || !digits(decimals)) return false;
    micros = std::stoll(whole) * 1000 + (decimals.empty() ? 0 : std::stoll((decimals + "00").substr(0, 3)));
    return micros <= static_cast<int64_t>(Script::kMaxFrameStepMs) * 1000;
}

// "MS [LETTERS]": the step of frame N and on, or, with letters, of frame N and each next one,
// every letter the step give or take whole tenths of a millisecond.
bool parseFrameStep(const std::string& argument, ScriptCommand& command, std::string& problem) {
    std::istringstream args(argument);
    std::string stepText;
    std::string letters;
    char extra = 0;
    int64_t base = 0;
    bool ok = (args >> stepText) && parseStepMs(stepText, base);
    // When letters follow the step, nothing may follow them.
    if (ok && (args >> letters)) ok = !(args >> extra);
    for (size_t i = 0; ok && i < letters.size(); ++i) {
        ok = std::islower(static_cast<unsigned char>(letters[i])) != 0;
        // Each letter shifts the base by its distance from kStepLetterBase times
        // kStepLetterMicros, so a letter two past the base adds twice that; a negative step fails.
        const int64_t step = base + (letters[i] - Script::kStepLetterBase) * Script::kStepLetterMicros;
        ok = ok && step >= 0;
        if (ok) command.steps.push_back(step);
    }
    // Without letters the command holds a single step, the base.
    if (ok && letters.empty()) command.steps.push_back(base);
    if (!ok)
        problem = "expected a frame step of 0 to 100000 milliseconds (at most three decimals) and maybe its "
                  "letters, got '" + argument + "'";
    return ok;
}

bool withinPathLimit(long value) {
    return value >= -Script::kMaxPathCoordinate && value <= Script::kMaxPathCoordinate;
}

// A whole number from text[at] on, within the path's reach; at is left after it.
bool parsePathNumber(const std::string& text, size_t& at, int& value) {
    long number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + at, end, number);
    if (error != std::errc() || !withinPathLimit(number)) return false;
    value = static_cast<int>(number);
    at = static_cast<size_t>(stop - text.data());
    return true;
}

// A jump's place, "(X,Y)", from text[at] on; at is left after it.
bool parsePathJump(const std::string& text, size_t& at, PointerPoint& point) {
    // mark moves at past the character even when it does not match; a mismatch ends the jump's
    // parse anyway.
    const auto mark = [&](char c) { return at < text.size() && text[at++] == c; };
    return mark(Script::kPathJumpOpen) && parsePathNumber(text, at, point.x) && mark(',') &&
           parsePathNumber(text, at, point.y) && mark(Script::kPathJumpClose);
}

// "X Y [STEPS]": the pointer at X Y on frame N, then for each next frame one step: '.' stays,
// a pair of letters moves it by a few pixels across and down, "(X,Y)" puts it there.
bool parsePointerPath(const std::string& argument, ScriptCommand& command, std::string& problem) {
    std::istringstream args(argument);
    std::string steps;
    char extra = 0;
    bool ok = (args >> command.x >> command.y) && withinPathLimit(command.x) && withinPathLimit(command.y);
    if (ok && (args >> steps)) ok = !(args >> extra);
    PointerPoint at{command.x, command.y};
    for (size_t i = 0; ok && i < steps.size() && command.path.size() < Script::kMaxPathFrames;) {
        const char c = steps[i];
        if (c == Script::kPathStill) {
            ++i;
        } else if (c == Script::kPathJumpOpen) {
            ok = parsePathJump(steps, i, at);
        } else {
            ok = i + 1 < steps.size() && std::islower(static_cast<unsigned char>(c)) &&
                 std::islower(static_cast<unsigned char>(steps[i + 1]));
            if (ok) {
                at.x += c - Script::kStepLetterBase;
                at.y += steps[i + 1] - Script::kStepLetterBase;
                ok = withinPathLimit(at.x) && withinPathLimit(at.y);
            }
            // A pair uses two characters even when it fails; ok is false by then, so the loop
            // ends.
            i += 2;
        }
        if (ok) command.path.push_back(at);
        // Steps left over once kMaxPathFrames points are stored make the line fail instead of
        // being cut off.
        ok = ok && !(command.path.size() == Script::kMaxPathFrames && i < steps.size());
    }
    if (!ok)
        problem = "expected a frame x and y (at most 1000000 either way) and maybe steps ('.', letter pairs, "
                  "(X,Y)) for at most 1000 frames, got '" + argument + "'";
    return ok;
}

}  // namespace

bool Script::load(const std::string& path, const InputManager& input, std::string& error) {
    std::string text;
    // BoundedFile refuses files over kMaxFileBytes; its reason is kept and prefixed with the path.
    if (!BoundedFile::read(path, kMaxFileBytes, text, error)) {
        error = path + ": the script " + error;
        return false;
    }
    return parse(text, path, input, error);
}

bool Script::parse(const std::string& text, const std::string& name, const InputManager& input,
                   std::string& error) {
    // Earlier commands are cleared first; a failed parse keeps the commands of the lines before
    // the bad one.
    commands_.clear();
    std::istringstream file(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(file, line)) {
        // Lines are counted from 1, blank and comment lines included, so messages point at the
        // file's real lines.
        ++lineNumber;
        std::string problem;
        if (!parseLine(line, lineNumber, input, problem)) {
            error = name + ":" + std::to_string(lineNumber) + ": " + problem;
            return false;
        }
    }
    return true;
}

void Script::merge(const Script& other) {
    std::vector<ScriptCommand> merged;
    merged.reserve(commands_.size() + other.commands_.size());
    // std::merge is stable: on equal frames this script's commands come before the other's, and
    // each keeps its own order. Both lists must already be sorted by frame, which parseLine
    // enforces.
    std::merge(commands_.begin(), commands_.end(), other.commands_.begin(), other.commands_.end(),
               std::back_inserter(merged), [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
    commands_ = std::move(merged);
}

bool Script::parseLine(const std::string& raw, int lineNumber, const InputManager& input,
                       std::string& problem) {
    const std::string text = trim(raw);
    if (text.empty() || text[0] == '#') return true;
    std::istringstream in(text);
    ScriptCommand command;
    command.line = lineNumber;
    if (!(in >> command.frame) || command.frame < 1) {
        problem = "a line starts with its frame number (1 or more)";
        return false;
    }
    // Compared with the last command kept, so equal frames are allowed and run in file order.
    if (!commands_.empty() && command.frame < commands_.back().frame) {
        problem = "frame numbers must not decrease";
        return false;
    }
    if (!(in >> command.name)) {
        problem = "missing command";
        return false;
    }
    std::string rest;
    std::getline(in, rest);
    command.argument = trim(rest);
    // A comment may follow the arguments, except after the texts that may contain '#'.
    if (command.name != "expect-trace") {
        const size_t hash = command.argument.find('#');
        if (hash != std::string::npos) command.argument = trim(command.argument.substr(0, hash));
    }
    const std::string& a = command.argument;
    const std::string& n = command.name;
    bool ok = false;
    if (n == "key-down" || n == "key-up") {
        ok = parseKey(a, input, command.code, problem);
    } else if (n == "window-size") {
        std::istringstream args(a);
        char extra = 0;
        // Width and height must both lie from 200 to 16384 and nothing may follow them.
        ok = (args >> command.x >> command.y) && !(args >> extra) && command.x >= kMinWindowSide &&
             command.y >= kMinWindowSide && command.x <= kMaxWindowSide && command.y <= kMaxWindowSide;
        if (!ok) problem = "expected a window width and height of 200 to 16384 points, got '" + a + "'";
    } else if (n == "window-mode") {
        ok = parseChoice(a, "fullscreen", "windowed", command.code, problem);
    } else if (n == "key-repeat") {
        ok = parseKey(a, input, command.code, problem);
        // key-repeat accepts the same keys as key-down except Alt and the mouse buttons.
        if (ok && (command.code == kAltKey || command.code == kKeyMouseLeft || command.code == kKeyMouseRight)) {
            problem = "key-repeat takes a keyboard key, got '" + a + "'";
            ok = false;
        }
    } else if (n == "taps") {
        ok = parseTaps(a, input, command, problem);
    } else if (n == "pad-down" || n == "pad-up") {
        ok = parsePadButton(a, command.code, problem);
    } else if (n == "pad-axis") {
        ok = parsePadAxis(a, command, problem);
    } else if (n == "mouse-move" || n == "pointer") {
        ok = parsePoint(a, command, problem);
    } else if (n == "pointer-path") {
        ok = parsePointerPath(a, command, problem);
    } else if (n == "frame-step") {
        ok = parseFrameStep(a, command, problem);
    } else if (n == "button-down" || n == "button-up") {
        ok = parseChoice(a, "left", "right", command.code, problem);
    } else if (n == "wheel") {
        ok = parseChoice(a, "up", "down", command.code, problem);
    } else if (n == "set-state") {
        // isGameState decides which numbers are screens; the message gives the range it accepts.
        ok = parseInt(a, command.code) && isGameState(command.code);
        if (!ok) problem = "expected the number of a screen (0 to 24, not 8 or 23), got '" + a + "'";
    } else if (n == "spawn") {
        std::istringstream args(a);
        char extra = 0;
        // The pilot template must not be negative; the coordinates are not bounded here.
        ok = (args >> command.code >> command.x >> command.y) && !(args >> extra) && command.code >= 0;
        if (!ok) problem = "expected a pilot template and a world x and y, got '" + a + "'";
    } else if (n == "place") {
        std::istringstream args(a);
        char extra = 0;
        ok = (args >> command.x >> command.y >> command.heading) && !(args >> extra);
        if (!ok) problem = "expected a world x and y and a heading, got '" + a + "'";
    } else if (n == "place-near-target") {
        std::istringstream args(a);
        char extra = 0;
        ok = (args >> command.x >> command.y >> command.heading) && !(args >> extra);
        if (!ok) problem = "expected an x and y offset from the target and a heading, got '" + a + "'";
    } else if (n == "damage-target") {
        std::istringstream args(a);
        char extra = 0;
        // The hull share must lie from 0 to 1, both ends included.
        ok = (args >> command.fraction) && !(args >> extra) && command.fraction >= 0.0 &&
             command.fraction <= 1.0;
        if (!ok) problem = "expected a share of the hull from 0 to 1, got '" + a + "'";
    } else if (n == "type") {
        // type needs a non-empty text of letters, digits and spaces only.
        ok = needArgument(a, problem) && typeable(a, problem);
    } else if (n == "screenshot" || n == "dump" || n == "expect-trace") {
        ok = needArgument(a, problem);
    } else if (n == "slow-saves") {
        ok = parseInt(a, command.value) && command.value >= 1 && command.value <= Script::kMaxSavePauseMs;
        if (!ok) problem = "expected a pause of 1 to 1000 milliseconds, got '" + a + "'";
    } else if (n == "pad-plug") {
        ok = true;  // a name, or none for the script's own pad
    } else if (n == "quit" || n == "save" || n == "pad-unplug" || n == "focus-lost" ||
               n == "focus-gained") {
        // The comment cut above has already gone, so "12 quit # done" counts as having no
        // argument.
        ok = a.empty();
        if (!ok) problem = n + " takes no argument";
    } else {
        problem = "unknown command '" + n + "'";
    }
    // Only commands that parsed are kept, in the order their lines appear.
    if (ok) commands_.push_back(command);
    return ok;
}

}  // namespace vantrell
