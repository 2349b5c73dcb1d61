#pragma once

#include <ostream>
#include <string>

namespace vantrell {

// Lists every field of a pilot file in file order, one "offset name=value" line each,
// checked against the game's catalogues and galaxy as a load would check it.
class PilotFileInspector {
public:
    // 0 for a sound file; 1 naming the first bad field and its byte offset otherwise.
    static int run(const std::string& path, const std::string& appFolder, std::ostream& out,
                   std::ostream& problems);
};

}  // namespace vantrell
