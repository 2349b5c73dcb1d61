#pragma once

#include <string>

namespace vantrell {

class Trace;

// The player's last choice between desktop full screen and a window, kept in a one-word
// text file in the user folder ("fullscreen" or "windowed") and written again, atomically,
// whenever the choice changes. A missing file means full screen; a damaged one is reported
// on the trace and means full screen too.
class WindowSettings {
public:
    static constexpr size_t kMaxFileBytes = 64;

    // An empty path (no user folder) reads as the default; nothing is written unless mayWrite.
    WindowSettings(std::string path, Trace& trace, bool mayWrite)
        : path_(std::move(path)), trace_(&trace), mayWrite_(mayWrite) {}

    void load();
    // The mode the window actually opened in (the command line may have asked for a
    // window), taken without saving.
    void adopt(bool fullscreen) { fullscreen_ = fullscreen; }
    bool fullscreen() const { return fullscreen_; }
    // Takes the mode the window is in now; a change is saved at once.
    void follow(bool fullscreen);

private:
    void save();

    std::string path_;
    Trace* trace_;
    bool mayWrite_;
    bool fullscreen_ = true;
};

}  // namespace vantrell
