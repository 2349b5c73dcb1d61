/*
 * Checks and lists a pilot file from the command line. It loads the galaxy from the app folder,
 * builds the same limits a load uses from the catalogue counts, and lets PilotFile::read print
 * each field to out.
 */
#include "shell/PilotFileInspector.h"

#include "catalog/ShipArt.h"
#include "catalog/UpgradeCatalog.h"
#include "catalog/WeaponCatalog.h"
#include "galaxy/Galaxy.h"
#include "galaxy/Governments.h"
#include "media/BinaryReader.h"
#include "media/FileLocations.h"
#include "media/HeadlessKit.h"
#include "media/PrintableText.h"
#include "missions/PlotMissions.h"
#include "pilot/PilotFile.h"
#include "shell/SavedWorld.h"

namespace vantrell {

int PilotFileInspector::run(const std::string& path, const std::string& appFolder, std::ostream& out,
                            std::ostream& problems) {
    const FileLocations paths = FileLocations::build(appFolder, "");
    Galaxy galaxy;
    std::string error;
    // Without the galaxy no system index can be checked, so the file is not read.
    if (!galaxy.load(paths.galaxyFile, error)) {
        problems << error << '\n';
        return 1;
    }
    // Only the weapon count is needed: a kit without a window loads no pictures.
    HeadlessKit kit;
    const PilotFileLimits limits =
        savedworld::limitsFor(kShipClassCount, Governments().count(), WeaponCatalog(kit, paths).count(),
                              UpgradeCatalog().count(), galaxy, plot_missions::kCount);
    BinaryReader reader = BinaryReader::fromFile(path);
    PilotFile file;
    if (reader.ok() && file.read(reader, limits, &out)) return 0;
    // The reader's error goes through printableText before it reaches the problems stream.
    problems << printableText(path + ": " + reader.error()) << '\n';
    return 1;
}

}  // namespace vantrell
