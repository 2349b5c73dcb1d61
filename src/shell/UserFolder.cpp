#include "shell/UserFolder.h"

#include <unistd.h>

#include "media/AtomicFile.h"
#include "media/Kit.h"

namespace vantrell {

bool UserFolder::prepare(Kit& kit, const FileLocations& paths, std::string& problem) {
    if (paths.userFolder.empty()) {
        problem = "no user folder is known (neither XDG_DATA_HOME nor HOME is set)";
        return false;
    }
    for (const std::string& folder : {paths.userFolder, paths.pilotsFolder}) {
        if (!kit.createFolder(folder)) {
            problem = "the user folder " + folder + " cannot be created";
            return false;
        }
    }
    // A folder that exists may still refuse files (read-only, full); find out once, here.
    const std::string probe = paths.pilotsFolder + kWriteProbe;
    std::string error;
    if (!writeFileAtomically(probe, "", &error)) {
        // The reason alone: the menu shows this in one line.
        problem = "the user folder " + paths.userFolder + " cannot be written (" +
                  error.substr(error.rfind(": ") + 2) + ")";
        return false;
    }
    ::unlink(probe.c_str());
    return true;
}

}  // namespace vantrell
