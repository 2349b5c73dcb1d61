/*
 * Chooses the folder that holds data/: the executable's own folder, unless it lacks data/ and the
 * installed share folder has one.
 */
#include "shell/AppFolder.h"

#include <filesystem>

namespace vantrell {

std::string AppFolder::find(const std::string& executableFolder) {
    // Empty becomes "./", and a missing slash is added, so "bin" leads to
    // "bin/../share/vantrell/".
    std::string beside = executableFolder.empty() ? std::string("./") : executableFolder;
    if (beside.back() != '/') beside += '/';
    const std::string installed = beside + "../share/vantrell/";
    // The error_code forms do not throw; a failed check reads as not a directory.
    std::error_code error;
    if (!std::filesystem::is_directory(beside + "data", error) &&
        std::filesystem::is_directory(installed + "data", error))
        return installed;
    return beside;
}

}  // namespace vantrell
