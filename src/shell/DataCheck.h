#pragma once

#include <ostream>
#include <string>

namespace vantrell {

// Verifies that every file of the data manifest is in the application folder and loads as
// the game expects: pictures decode at their size and frame layout, glyph tables fit their
// pictures, sounds are 16-bit PCM WAVs, and the galaxy reads completely with every planet
// picture present. Each problem is reported on its own line naming the file.
class DataCheck {
public:
    // appFolder: the folder that holds data/ (with or without a trailing slash).
    // Returns 0 when everything is in order, 1 otherwise.
    static int run(const std::string& appFolder, std::ostream& report);

    // Checks one WAV file's header; exposed for the tests.
    static bool checkWave(const std::string& path, std::string& problem);
};

}  // namespace vantrell
