#pragma once

#include <vector>

#include "catalog/WeaponType.h"

namespace vantrell {

class Kit;
struct FileLocations;

// The ordered table of the 27 weapons. A weapon's position is its identity: ships count guns
// and ammunition by it, pilot files store those counts by it, templates fit weapons by it.
// Built after the fonts and before any ship exists; every record loads its shot sprite.
class WeaponCatalog {
public:
    WeaponCatalog(Kit& kit, const FileLocations& paths);
    WeaponCatalog(const WeaponCatalog&) = delete;
    WeaponCatalog& operator=(const WeaponCatalog&) = delete;

    int count() const { return static_cast<int>(weapons_.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }
    const WeaponType& weapon(int index) const { return weapons_[index]; }

private:
    std::vector<WeaponType> weapons_;
};

}  // namespace vantrell
