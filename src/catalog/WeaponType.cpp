#include "catalog/WeaponType.h"

#include "media/GameRandom.h"

namespace vantrell {

int WeaponType::frameForHeading(double heading) const {
    if (!rotating) return 0;
    const double f = heading / 11.25 + 0.5;
    // Also catches headings just short of 360, whose frame 32 is frame 0 again.
    if (!(f >= 0.0 && f < 32.0)) return 0;
    return static_cast<int>(f);
}

int WeaponType::blastSet(int explosionClass, GameRandom& random) {
    const int r = random.draw();
    if (explosionClass <= 0) return 0;
    if (explosionClass == 1) return r % 2 + 1;
    if (explosionClass == 2) return r % 3 + 3;
    return r % 2 + 6;
}

}  // namespace vantrell
