#pragma once

#include <string>

namespace vantrell {

// Where the game finds its data and keeps the player's files. Every folder ends with '/'.
struct FileLocations {
    std::string appFolder;
    std::string artFolder;
    std::string genericShipPicture;
    std::string soundFolder;
    std::string galaxyFile;
    std::string userFolder;
    std::string pilotsFolder;
    std::string userDefaultControls;
    std::string userControls;
    std::string windowSettings;
    std::string defaultPilot;
    std::string lastPilotMarker;
    // Why nothing may be written to the user folder this run (none is known, or it cannot be
    // created or written); empty while saving works. A folder that cannot be written may
    // still be read.
    std::string savingProblem;

    static constexpr const char* kEdition = "standard";

    // userFolder is the full user folder; when empty every user path stays empty and the
    // game runs without saving.
    static FileLocations build(const std::string& appFolder, const std::string& userFolder);
    bool saving() const { return savingProblem.empty(); }
    std::string art(const std::string& fileName) const { return artFolder + fileName; }
    std::string sound(const std::string& fileName) const { return soundFolder + fileName; }
};

}  // namespace vantrell
