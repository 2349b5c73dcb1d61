#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantrell {

class InputManager;

// Where pointer-path puts the pointer on one frame.
struct PointerPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PointerPoint&) const = default;
};

// One line of a harness script: "<frame> <command> <arguments>".
struct ScriptCommand {
    long frame = 0;
    std::string name;
    std::string argument;  // everything after the command, trimmed
    int line = 0;
    // Parsed forms of the argument, filled as the command needs them.
    int code = 0;  // a key code, or kAltKey; a pad button or axis
    int value = 0;
    int x = 0;
    int y = 0;
    double heading = 0.0;
    double fraction = 0.0;
    // frame-step: the steps of the frames from this one on, in microseconds.
    std::vector<int64_t> steps;
    // pointer-path: the pointer's place on each frame after this one (x and y: on this one).
    std::vector<PointerPoint> path;
};

// key-down and key-up also take "Alt", which has no game key code: it only makes Enter
// switch between full screen and a window.
constexpr int kAltKey = -2;

// A parsed, validated harness script. The syntax is documented in docs/harness.md.
class Script {
public:
    // False with "FILE:LINE: problem" in error when any line is malformed, or "FILE: problem"
    // when the file is not a regular file of at most kMaxFileBytes; key names are checked
    // against the input manager's key table.
    bool load(const std::string& path, const InputManager& input, std::string& error);
    // The same for a script's text; name stands for the file in messages.
    bool parse(const std::string& text, const std::string& name, const InputManager& input,
               std::string& error);
    const std::vector<ScriptCommand>& commands() const { return commands_; }
    // Takes in another script's commands, each frame's own after this one's.
    void merge(const Script& other);

    static constexpr size_t kMaxFileBytes = 4u << 20;
    // The longest pause slow-saves takes between the pieces of a save.
    static constexpr int kMaxSavePauseMs = 1000;
    // The longest frame step a script may give, in milliseconds.
    static constexpr int kMaxFrameStepMs = 100000;
    // frame-step's and pointer-path's letters: 'n' is nothing added, each letter before or
    // after it one less or more (a tenth of a millisecond, a pixel), so 'a' is -13 and 'z' 12.
    static constexpr char kStepLetterBase = 'n';
    static constexpr int kStepLetterMicros = 100;
    // pointer-path: a frame the pointer stays, and the marks around a jump's place.
    static constexpr char kPathStill = '.';
    static constexpr char kPathJumpOpen = '(';
    static constexpr char kPathJumpClose = ')';
    // The farthest pointer-path places the pointer, and the most frames one line gives.
    static constexpr int kMaxPathCoordinate = 1000000;
    static constexpr size_t kMaxPathFrames = 1000;

private:
    bool parseLine(const std::string& text, int lineNumber, const InputManager& input, std::string& problem);

    std::vector<ScriptCommand> commands_;
};

}  // namespace vantrell
