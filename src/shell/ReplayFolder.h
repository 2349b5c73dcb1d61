#pragma once

#include <string>

namespace vantrell {

struct RecordingFile;

// A temporary user folder holding the user files a recorded session started from, so that
// its replay starts where the session started and never touches the player's own folder.
// It is removed with everything the replay wrote in it.
class ReplayFolder {
public:
    ReplayFolder() = default;
    ~ReplayFolder();
    ReplayFolder(const ReplayFolder&) = delete;
    ReplayFolder& operator=(const ReplayFolder&) = delete;

    // False with the reason when the folder or one of its files cannot be made.
    bool build(const RecordingFile& recording, std::string& error);
    // Ends with '/'.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace vantrell
