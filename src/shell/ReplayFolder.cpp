/*
 * Makes a private temporary folder under TMPDIR (or /tmp when TMPDIR is unset, empty or not an
 * absolute path) and writes each embedded user file of a recording into it at its relative name.
 * The destructor removes the whole tree. A build that fails after the folder was made leaves path_
 * set, so what it did write is still removed.
 */
#include "shell/ReplayFolder.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "shell/RecordingFile.h"

namespace vantrell {

ReplayFolder::~ReplayFolder() {
    std::error_code error;
    // Errors are collected in error and then dropped, so destruction never throws; nothing happens
    // when build never made a folder.
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
}

bool ReplayFolder::build(const RecordingFile& recording, std::string& error) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/vantrell-replay-XXXXXX";
    // mkdtemp needs a writable, null-terminated buffer whose final six X's it replaces in place,
    // hence the copy out of the string.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) {
        error = "cannot make a temporary user folder in " + pattern.substr(0, pattern.rfind('/'));
        return false;
    }
    path_ = std::string(name.data()) + "/";
    for (const auto& [file, bytes] : recording.files) {
        const std::filesystem::path target = path_ + file;
        std::error_code ec;
        // A name with folders in it gets them made first; a failure here stays in ec and is
        // reported together with the write's.
        std::filesystem::create_directories(target.parent_path(), ec);
        std::ofstream out(target, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (ec || !out) {
            error = "cannot write " + target.string() + " for the replay";
            return false;
        }
    }
    return true;
}

}  // namespace vantrell
