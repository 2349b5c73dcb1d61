#pragma once

#include <string>

namespace vantrell {

// Where the game's data lives: a data folder beside the executable (the build's app folder),
// or share/vantrell/data of the prefix it was installed into (bin/../share/vantrell/).
class AppFolder {
public:
    // The folder that holds data/, ending with '/'; the executable's folder when neither
    // place has one (start-up then names the missing galaxy file).
    static std::string find(const std::string& executableFolder);
};

}  // namespace vantrell
