#pragma once

#include <span>

#include "media/Colour.h"

namespace vantrell {

// The pictures of the ship classes: spin sheets, shop pictures, target pictures and the
// breakable parts of the monsters, one table each in catalogue order. The ship catalogue
// builds its classes from them and the data manifest lists the files they name, so the game
// and the forge never disagree about a ship's pictures.
struct ShipArtRow {
    const char* name;
    const char* spinSheet;
    const char* shopPicture;
    int frameWidth;
    int frameHeight;
    Colour key;
    int frames;
    int animation;
    bool preloaded;
};

struct ShipTargetRow {
    int shipClass;
    const char* picture;
};

struct ShipPartRow {
    int shipClass;
    const char* picture;
    int width, height;
    Colour key;
    int x, y;
    int frames, kind;
    double delayMin, delayMax, pauseMin, pauseMax;
    double shownFrom, shownTo;
    int breakEffect;
};

// The classes' pictures in catalogue order.
std::span<const ShipArtRow> shipArtRows();
// The few classes whose HUD target picture is not drawn from their sheet.
std::span<const ShipTargetRow> shipTargetRows();
// Every breakable part, grouped by class in catalogue order.
std::span<const ShipPartRow> shipPartRows();
inline constexpr int kShipClassCount = 30;
// The stand-in shop picture of classes that are never sold.
inline constexpr const char* kGenericShipPicture = "genericiso.bmp";

}  // namespace vantrell
