#pragma once

#include <vector>

#include "catalog/ShipClass.h"
#include "media/FileLocations.h"

namespace vantrell {

class Kit;

// The ordered table of every ship class. A class's position is its identity in pilot files,
// templates and missions, so the order never changes. Built during graphics start-up, after
// the window exists; the preloaded classes load their pictures at once.
//
// Monsters are big and rare, so their pictures live only while ships of the class exist:
// every ship takes a claim with acquirePictures when it is created and gives it back with
// releasePictures when it is destroyed; the last claim on a monster class frees the pictures.
class ShipCatalog {
public:
    ShipCatalog(Kit& kit, const FileLocations& paths);
    ShipCatalog(const ShipCatalog&) = delete;
    ShipCatalog& operator=(const ShipCatalog&) = delete;

    int count() const { return static_cast<int>(classes_.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }
    const ShipClass& shipClass(int index) const { return classes_[index]; }

    // Out-of-range indices are ignored; a release without a claim does nothing.
    void acquirePictures(int index);
    void releasePictures(int index);
    int pictureUsers(int index) const;

    // Class indices a planet's shipyard lists, in catalogue order.
    std::vector<int> classesSoldAt(int planetTechLevel, int planetGovernment) const;

private:
    void addClasses();
    void addParts();

    Kit& kit_;
    FileLocations paths_;
    std::vector<ShipClass> classes_;
    std::vector<int> pictureUsers_;
};

}  // namespace vantrell
