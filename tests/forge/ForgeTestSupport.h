/*
 * Test helpers for the forge tests: a temporary folder removed when the object is destroyed, and a
 * way to run the forge program into a given folder.
 */
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace forgetest {

namespace fs = std::filesystem;

// A scratch folder removed when the test ends.
class TempFolder {
public:
    explicit TempFolder(const std::string& tag) {
        static int counter = 0;
        // The process id together with a counter that rises per object keeps folder names apart
        // within one run and across parallel test processes.
        path_ = fs::temp_directory_path() / ("vantrell-" + tag + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        // Anything left under that name by an earlier run is removed first.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() {
        // The error_code overload of remove_all reports failure without throwing from the
        // destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    // Carries a trailing slash because DataCheck::run is given this string as the folder.
    std::string str() const { return path_.string() + "/"; }

private:
    fs::path path_;
};

inline int runForge(const fs::path& out) {
    // The folder is single-quoted for the shell and all output is discarded; the shell's status is
    // returned, so 0 means the forge succeeded.
    const std::string cmd = std::string(VANTRELL_FORGE_PATH) + " --out '" + out.string() + "' > /dev/null 2>&1";
    return std::system(cmd.c_str());
}

}  // namespace forgetest
