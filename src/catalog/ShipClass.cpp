/*
 * Works out the figures a new ship of a class starts from and those the shipyard shows, decides
 * which planets sell the class, and loads or frees all of its pictures together. loadPictures and
 * releasePictures both guard on imagesLoaded, so repeated calls in the same direction do nothing
 * and the sprites are always present or absent as a set.
 */
#include "catalog/ShipClass.h"

#include "media/FileLocations.h"
#include "media/Kit.h"

namespace vantrell {

namespace {

// Side of the single target frame; the target picture is loaded at this fixed size, not from the
// class's frame figures.
constexpr int kTargetPictureSize = 96;

// hitMask: shots are tested against the solid pixels of sheets and parts, so their masks are
// read once here rather than on every test.
std::unique_ptr<Sprite> loadSprite(Kit& kit, const std::string& path, int width, int height, int frames,
                                   Colour key, bool hitMask) {
    // The colour key is set before loading, and the mask is built only if the load succeeded.
    auto sprite = std::make_unique<Sprite>(kit);
    sprite->setColourKey(key);
    // A missing file leaves a sprite that draws nothing; the game plays on without the art.
    if (sprite->load(path, width, height, frames) && hitMask) sprite->buildCollisionMask();
    return sprite;
}

}  // namespace

// The class's thrust becomes thrustForce, and hull and shields become maxHull and maxShields;
// energy, price and the missile figures are not part of the record.
ShipStats ShipClass::stats() const {
    return ShipStats{.mass = mass,
                     .energyRecharge = energyRecharge,
                     .repair = repair,
                     .turningForce = turningForce,
                     .maxSpeed = maxSpeed,
                     .thrustForce = thrust,
                     .maxHull = hull,
                     .maxShields = shields,
                     .cargoCapacity = cargoCapacity,
                     .evade = evade,
                     .maxCannons = maxCannons,
                     .maxTurrets = maxTurrets};
}

// Repair divided by a pool in which hull counts twice: hull 100, shields 50 and repair 25 give 25
// / 250 = 0.1. A class with no hull or shields gives 0 instead of dividing by zero.
double ShipClass::recovery() const {
    const double pool = 2.0 * hull + shields;
    return pool > 0.0 ? repair / pool : 0.0;
}

double ShipClass::rechargeRatio() const {
    return energy > 0.0 ? energyRecharge / energy : 0.0;
}

// Government 0 matches every planet; a tech-5 class is not sold at a tech-4 planet, whatever the
// government.
bool ShipClass::soldAt(int planetTechLevel, int planetGovernment) const {
    return techLevel <= planetTechLevel && (government == 0 || government == planetGovernment);
}

void ShipClass::loadPictures(Kit& kit, const FileLocations& paths) {
    if (imagesLoaded) return;
    spinSprite =
        loadSprite(kit, paths.art(spinSheetFile), frameWidth, frameHeight, frameCount, colourKey, true);
    // An empty file name leaves targetSprite empty. The target frame is keyed black and gets no
    // hit mask, while the sheet and every part strip get one.
    if (!targetPictureFile.empty())
        targetSprite = loadSprite(kit, paths.art(targetPictureFile), kTargetPictureSize, kTargetPictureSize,
                                  1, colourBlack, false);
    for (ShipPartTemplate& part : parts)
        part.strip = loadSprite(kit, paths.art(part.pictureFile), part.width, part.height, part.frameCount,
                                part.colourKey, true);
    imagesLoaded = true;
}

void ShipClass::releasePictures() {
    if (!imagesLoaded) return;
    spinSprite.reset();
    targetSprite.reset();
    // Only the strips go; the part templates stay, so a later loadPictures rebuilds the same
    // strips from them.
    for (ShipPartTemplate& part : parts) part.strip.reset();
    imagesLoaded = false;
}

}  // namespace vantrell
