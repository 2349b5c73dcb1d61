#pragma once

#include <memory>
#include <string>

#include "media/Colour.h"
#include "media/Sprite.h"

namespace vantrell {

// A breakable decoration drawn over a monster's sheet. Successive bands of integrity switch
// parts on and off, so a monster changes its face as it takes damage; a part that drops out
// spawns its break effect.
struct ShipPartTemplate {
    std::string pictureFile;  // file name inside the art folder
    int width = 0;
    int height = 0;
    Colour colourKey = colourBlack;
    int xOffset = 0;  // from the top-left of the ship's frame
    int yOffset = 0;
    int frameCount = 1;
    int animationKind = 1;  // 1 loop, 2 ping-pong
    double frameDelayMin = 0.0;
    double frameDelayMax = 0.0;
    double pauseMin = 0.0;
    double pauseMax = 0.0;
    double shownFrom = 1.0;
    double shownTo = 0.0;  // 0: no lower bound
    int breakEffect = 0;   // 0, 1 small blast; 2 sound 11 and a medium blast; 3 sound 0 and a large one

    // Present while the class's pictures are loaded.
    std::unique_ptr<Sprite> strip;

    // integrity is the ship's (hull + shields) over (max hull + max shields), 0..1.
    bool visibleAt(double integrity) const {
        return shownFrom >= integrity && (shownTo < integrity || shownTo == 0.0);
    }
};

}  // namespace vantrell
