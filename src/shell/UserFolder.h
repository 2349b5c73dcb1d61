#pragma once

#include <string>

#include "media/FileLocations.h"

namespace vantrell {

class Kit;

// Makes sure the user folder and its pilots folder exist and take files, before the game
// counts on saving there.
class UserFolder {
public:
    // False with one sentence saying why (no folder known, cannot be created, cannot be
    // written) when the game must run without saving.
    static bool prepare(Kit& kit, const FileLocations& paths, std::string& problem);

    // The file in the pilots folder that finds out whether it takes files.
    static constexpr const char* kWriteProbe = ".write-test";
};

}  // namespace vantrell
