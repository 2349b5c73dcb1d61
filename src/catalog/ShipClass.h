#pragma once

#include <memory>
#include <string>
#include <vector>

#include "catalog/ShipPartTemplate.h"
#include "catalog/ShipStats.h"
#include "media/Colour.h"
#include "media/Sprite.h"

namespace vantrell {

class Kit;
struct FileLocations;

inline constexpr int kAnimationRotation = 0;  // frame chosen by heading, 11.25 degrees each
inline constexpr int kAnimationLoop = 1;
inline constexpr int kAnimationPingPong = 2;

// One kind of craft: the figures a Ship copies at creation, the art it is drawn with and the
// shop texts. Records are fixed after start-up; only the pictures come and go at run time
// (see ShipCatalog::acquirePictures).
class ShipClass {
public:
    std::string name;
    std::string description;
    std::string spinSheetFile;  // file names inside the art folder
    std::string shopPictureFile;
    std::string targetPictureFile;  // empty for none; otherwise one 96 x 96 frame keyed black
    int frameWidth = 0;
    int frameHeight = 0;
    Colour colourKey = colourGreen;
    int frameCount = 32;
    int animationKind = kAnimationRotation;
    double frameDelayMin = 0.0;
    double frameDelayMax = 0.0;
    double pauseMin = 0.0;
    double pauseMax = 0.0;

    double thrust = 0.0;
    double maxSpeed = 0.0;
    double turningForce = 0.0;
    double mass = 0.0;
    int cargoCapacity = 0;
    int maxCannons = 0;
    int maxTurrets = 0;
    int missileLaunchers = 0;
    double gunOffset = 0.0;
    double shields = 0.0;
    double hull = 0.0;
    double energy = 0.0;
    int maxMissiles = 0;
    double energyRecharge = 0.0;
    double repair = 0.0;
    double evade = 0.0;
    int techLevel = 0;
    int government = 0;
    double price = 0.0;

    bool imagesPreloaded = true;
    bool imagesLoaded = false;
    // Present while imagesLoaded; the sprites are drawing state, so they stay usable through a
    // const class.
    std::unique_ptr<Sprite> spinSprite;
    std::unique_ptr<Sprite> targetSprite;
    std::vector<ShipPartTemplate> parts;

    // The figures a new ship starts from and its upgrades multiply.
    ShipStats stats() const;
    // Figures the shipyard shows beside a class.
    double acceleration() const { return mass > 0.0 ? thrust / mass : 0.0; }
    double turnSpeed() const { return mass > 0.0 ? turningForce / mass : 0.0; }
    double recovery() const;
    double rechargeRatio() const;

    // A planet sells the class when its tech level is high enough and the class is
    // Independent or of the planet's own government.
    bool soldAt(int planetTechLevel, int planetGovernment) const;

    // Both do nothing when the pictures are already in the wanted state.
    void loadPictures(Kit& kit, const FileLocations& paths);
    void releasePictures();
};

}  // namespace vantrell
