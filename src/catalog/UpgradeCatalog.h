#pragma once

#include <memory>
#include <vector>

#include "catalog/Upgrade.h"

namespace vantrell {

// The 35 upgrades in shop order; an upgrade's position is its identity in ships and
// pilot files.
class UpgradeCatalog {
public:
    UpgradeCatalog();

    int count() const { return static_cast<int>(upgrades_.size()); }
    const Upgrade& upgrade(int index) const { return *upgrades_[static_cast<size_t>(index)]; }

private:
    std::vector<std::unique_ptr<Upgrade>> upgrades_;
};

}  // namespace vantrell
