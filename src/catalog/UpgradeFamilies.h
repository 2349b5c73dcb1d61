/*
 * Names every upgrade class, grouped by family. Each family has a first class that forwards its
 * figures to Upgrade's protected constructor, plus higher-level classes that inherit that
 * constructor unchanged. No class adds fields or overrides anything, so two classes differ only in
 * type and in the catalogue row that builds them. Because later levels derive from the first class
 * of their family, a type test against that first class also matches every higher level.
 */
#pragma once

#include "catalog/Upgrade.h"

namespace vantrell {

// The upgrades by name, family by family: each family's first class and the higher levels
// derived from it. What a family does is the same for every level and lives in Upgrade's
// family table, so the classes only pass their catalogue figures on.

class UpgradeLightWeight : public Upgrade {
public:
    // Explicit, so figures never convert silently into an upgrade. It is the only way into
    // Upgrade's protected constructor for this family.
    explicit UpgradeLightWeight(const UpgradeSpec& figures) : Upgrade(figures) {}
};
// The using-declaration takes over the level-1 constructor; the class has nothing of its own.
class UpgradeLightWeight2 : public UpgradeLightWeight {
public:
    using UpgradeLightWeight::UpgradeLightWeight;
};
class UpgradeLightWeight3 : public UpgradeLightWeight {
public:
    using UpgradeLightWeight::UpgradeLightWeight;
};

class UpgradeGenerator : public Upgrade {
public:
    explicit UpgradeGenerator(const UpgradeSpec& figures) : Upgrade(figures) {}
};
class UpgradeGenerator2 : public UpgradeGenerator {
public:
    using UpgradeGenerator::UpgradeGenerator;
};
class UpgradeGenerator3 : public UpgradeGenerator {
public:
    using UpgradeGenerator::UpgradeGenerator;
};

class UpgradeRepairRate : public Upgrade {
public:
    explicit UpgradeRepairRate(const UpgradeSpec& figures) : Upgrade(figures) {}
};
class UpgradeRepairRate2 : public UpgradeRepairRate {
public:
    using UpgradeRepairRate::UpgradeRepairRate;
};
class UpgradeRepairRate3 : public UpgradeRepairRate {
public:
    using UpgradeRepairRate::UpgradeRepairRate;
};

class UpgradeTurnRate : public Upgrade {
public:
    explicit UpgradeTurnRate(const UpgradeSpec& figures) : Upgrade(figures) {}
};
class UpgradeTurnRate2 : public UpgradeTurnRate {
public:
    using UpgradeTurnRate::UpgradeTurnRate;
};
class UpgradeTurnRate3 : public UpgradeTurnRate {
public:
    using UpgradeTurnRate::UpgradeTurnRate;
};

class UpgradeMaxSpeed : public Upgrade {
public:
    explicit UpgradeMaxSpeed(const UpgradeSpec& figures) : Upgrade(figures) {}
};
class UpgradeMaxSpeed2 : public UpgradeMaxSpeed {
public:
    using UpgradeMaxSpeed::UpgradeMaxSpeed;
};
class UpgradeMaxSpeed3 : public UpgradeMaxSpeed {
public:
    using UpgradeMaxSpeed::UpgradeMaxSpeed;
};
// Level 4 derives straight from the level-1 class, like levels 2 and 3, and not from level 3.
class UpgradeMaxSpeed4 : public UpgradeMaxSpeed {
public:
    using UpgradeMaxSpeed::UpgradeMaxSpeed;
};

class UpgradeAcceleration : public Upgrade {
public:
    explicit UpgradeAcceleration(const UpgradeSpec& figures) : Upgrade(figures) {}
};
class UpgradeAcceleration2 : public UpgradeAcceleration {
public:
    using UpgradeAcceleration::UpgradeAcceleration;
};
class UpgradeAcceleration3 : public UpgradeAcceleration {
public:
    using UpgradeAcceleration::UpgradeAcceleration;
};
// Also derives from the first class of its family. Its catalogue row differs only in its figures.
class UpgradeAcceleration4 : public UpgradeAcceleration {
public:
    using UpgradeAcceleration::UpgradeAcceleration;
};

class UpgradeMaxHull : public Upgrade {
public:
    explicit UpgradeMaxHull(const UpgradeSpec& figures) : Upgrade(figures) {}
};
class UpgradeMaxHull2 : public UpgradeMaxHull {
public:
    using UpgradeMaxHull::UpgradeMaxHull;
};
class UpgradeMaxHull3 : public UpgradeMaxHull {
public:
    using UpgradeMaxHull::UpgradeMaxHull;
};

class UpgradeMaxShields : public Upgrade {
public:
    explicit UpgradeMaxShields(const UpgradeSpec& figures) : Upgrade(figures) {}
};
class UpgradeMaxShields2 : public UpgradeMaxShields {
public:
    using UpgradeMaxShields::UpgradeMaxShields;
};
class UpgradeMaxShields3 : public UpgradeMaxShields {
public:
    using UpgradeMaxShields::UpgradeMaxShields;
};

class UpgradeMaxCargo : public Upgrade {
public:
    explicit UpgradeMaxCargo(const UpgradeSpec& figures) : Upgrade(figures) {}
};
class UpgradeMaxCargo2 : public UpgradeMaxCargo {
public:
    using UpgradeMaxCargo::UpgradeMaxCargo;
};
class UpgradeMaxCargo3 : public UpgradeMaxCargo {
public:
    using UpgradeMaxCargo::UpgradeMaxCargo;
};
// The fourth cargo level follows the same pattern, deriving from UpgradeMaxCargo.
class UpgradeMaxCargo4 : public UpgradeMaxCargo {
public:
    using UpgradeMaxCargo::UpgradeMaxCargo;
};

class UpgradeEvasion : public Upgrade {
public:
    explicit UpgradeEvasion(const UpgradeSpec& figures) : Upgrade(figures) {}
};
class UpgradeEvasion2 : public UpgradeEvasion {
public:
    using UpgradeEvasion::UpgradeEvasion;
};
class UpgradeEvasion3 : public UpgradeEvasion {
public:
    using UpgradeEvasion::UpgradeEvasion;
};

// A single level with no derived classes, so a type test for this class matches just this one
// upgrade.
class UpgradeCannons : public Upgrade {
public:
    explicit UpgradeCannons(const UpgradeSpec& figures) : Upgrade(figures) {}
};

// A single level like UpgradeCannons, taking figures for family 11 from its row.
class UpgradeTurrets : public Upgrade {
public:
    explicit UpgradeTurrets(const UpgradeSpec& figures) : Upgrade(figures) {}
};

}  // namespace vantrell
