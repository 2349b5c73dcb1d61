/*
 * Reads and writes the one-word window mode. load falls back to full screen on a missing,
 * unreadable or unknown file. follow saves only an actual change, and save writes the word with a
 * newline unless there is no path or writing is not allowed.
 */
#include "shell/WindowSettings.h"

#include <filesystem>

#include "media/AtomicFile.h"
#include "media/BoundedFile.h"
#include "media/Trace.h"

namespace vantrell {

namespace {

constexpr const char* kFullscreenWord = "fullscreen";
constexpr const char* kWindowedWord = "windowed";

// Whitespace is cut at both ends, so "  windowed\r\n" reads as "windowed" and a blank file as "".
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void WindowSettings::load() {
    // The default is set first, so every early return below leaves full screen.
    fullscreen_ = true;
    if (path_.empty()) return;
    std::string text;
    std::string error;
    if (!BoundedFile::read(path_, kMaxFileBytes, text, error)) {
        // No file yet is the first start; anything else is worth a word.
        std::error_code unreachable;
        // symlink_status counts a dangling link as present, so it is warned about rather than
        // taken for a first start.
        if (std::filesystem::symlink_status(path_, unreachable).type() !=
            std::filesystem::file_type::not_found)
            trace_->warning(path_ + " " + error + "; the game starts in full screen");
        return;
    }
    const std::string word = trimmed(text);
    if (word == kWindowedWord) {
        fullscreen_ = false;
    } else if (word != kFullscreenWord) {
        trace_->warning(path_ +
                        " holds neither \"fullscreen\" nor \"windowed\"; the game starts in full screen");
    }
}

void WindowSettings::follow(bool fullscreen) {
    if (fullscreen == fullscreen_) return;
    fullscreen_ = fullscreen;
    save();
}

void WindowSettings::save() {
    if (path_.empty() || !mayWrite_) return;
    std::string error;
    if (!writeFileAtomically(path_, std::string(fullscreen_ ? kFullscreenWord : kWindowedWord) + "\n",
                             &error))
        trace_->warning(error);
}

}  // namespace vantrell
