/*
 * Derives every game path from the application folder, which must already end with '/', and from
 * the user folder, to which a missing '/' is added. When no user folder is given, user paths stay
 * empty and savingProblem says why.
 */
#include "media/FileLocations.h"

namespace vantrell {

FileLocations FileLocations::build(const std::string& appFolder, const std::string& userFolder) {
    FileLocations f;
    f.appFolder = appFolder;
    f.artFolder = appFolder + "data/graphics/" + kEdition + "/";
    f.genericShipPicture = f.artFolder + "genericiso.bmp";
    f.soundFolder = appFolder + "data/sounds/";
    f.galaxyFile = appFolder + "data/galaxy";
    // Without a user folder nothing is saved; the application folder is never written.
    if (userFolder.empty()) {
        f.savingProblem = "no user folder is known";
        return f;
    }
    f.userFolder = userFolder;
    // So a user folder "saves" gives "saves/pilots/" and "saves/controls.txt".
    if (f.userFolder.back() != '/') f.userFolder += '/';
    f.pilotsFolder = f.userFolder + "pilots/";
    f.userDefaultControls = f.userFolder + "defaultcontrols.txt";
    f.userControls = f.userFolder + "controls.txt";
    f.windowSettings = f.userFolder + "window.txt";
    f.defaultPilot = f.pilotsFolder + "default";
    f.lastPilotMarker = f.pilotsFolder + "lastpilot";
    return f;
}

}  // namespace vantrell
