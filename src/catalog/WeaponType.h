#pragma once

#include <memory>
#include <string>

#include "media/Colour.h"
#include "media/Sprite.h"

namespace vantrell {

class GameRandom;

inline constexpr int kWeaponCannon = 0;
inline constexpr int kWeaponMissile = 1;  // every launched kind: missiles, torpedoes, mines, monster shots
inline constexpr int kWeaponTurret = 3;

// One weapon: the fitted item (price, mass, shop texts) and the shot it fires (sprite, flight,
// damage, guidance), so firing needs nothing else.
class WeaponType {
public:
    std::string name;
    std::string description;
    int kind = kWeaponCannon;
    double price = 0.0;
    int techLevel = 0;   // 100 keeps it out of every shop
    int government = 0;  // 0: sold everywhere
    double damage = 0.0;
    double speed = 0.0;
    double acceleration = 0.0;  // 0.01 or below: no motor
    double turnRate = 0.0;
    double tracking = 0.0;  // 0: never guided
    double lifetime = 0.0;  // milliseconds
    double range = 0.0;     // speed x lifetime / 1000, set when the record is built
    double fireRate = 0.0;  // per gun, or per launcher for missiles
    double energyPerShot = 0.0;
    double mass = 0.0;
    double muzzleInset = 0.0;
    int hitBlast = 0;  // explosion class where the shot strikes a ship
    int endBlast = 0;  // explosion class where the shot expires
    int sound = 0;     // effect group fired at the muzzle

    std::string spriteFile;  // file names inside the art folder
    std::string shopPictureFile;
    int frameWidth = 0;
    int frameHeight = 0;
    bool rotating = false;
    Colour colourKey = colourBlack;
    // Drawing state, so usable through a const record.
    std::unique_ptr<Sprite> sprite;

    int spriteFrameCount() const { return rotating ? 32 : 1; }
    // The sheet frame drawn for a shot flying at this heading; 0 for non-rotating shots.
    int frameForHeading(double heading) const;
    bool hasMotor() const { return acceleration > 0.01; }
    bool isGun() const { return kind == kWeaponCannon || kind == kWeaponTurret; }

    // Explosion class 0..3 to an explosion set: 0 -> 0, 1 -> 1 or 2, 2 -> 3..5, 3 -> 6 or 7.
    // Always draws once, so every class consumes the same random sequence.
    static int blastSet(int explosionClass, GameRandom& random);
};

}  // namespace vantrell
