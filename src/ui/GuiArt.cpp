/*
 * Loads each skin piece once into a fixed array indexed by Piece. Each table entry becomes a new
 * picture, which takes its colour key, when the entry has one, before it loads the file.
 */
#include "ui/GuiArt.h"

#include <optional>

#include "media/FileLocations.h"

namespace vantrell {

namespace {

struct PieceFile {
    const char* name;
    std::optional<Colour> key;
};

// Entries must stay in Piece order, because the constructor stores entry i at pieces_[i] and
// operator[] reads pieces_ by Piece.
const std::array<PieceFile, GuiArt::kPieceCount> kFiles = {{
    {"gui/3366ff_topleft.png", std::nullopt},       {"gui/3366ff_topright.png", std::nullopt},
    {"gui/3366ff_bottomleft.png", std::nullopt},    {"gui/3366ff_bottomright.png", std::nullopt},
    {"gui/buttonleft.bmp", colourPanelDark},        {"gui/buttonright.bmp", colourPanelDark},
    {"gui/buttonleftred.bmp", colourPanelDark},     {"gui/buttonrightred.bmp", colourPanelDark},
    {"gui/buttonleftreddown.bmp", colourPanelDark}, {"gui/buttonrightreddown.bmp", colourPanelDark},
    {"gui/topleftinsert.bmp", colourBlack},         {"gui/toprightinsert.bmp", colourBlack},
    {"gui/bottomleftinsert.bmp", colourBlack},      {"gui/bottomrightinsert.bmp", colourBlack},
    {"gui/bartopleftblack.bmp", colourBlack},       {"gui/bartoprightblack.bmp", colourBlack},
    {"gui/barbottomleftblue.bmp", colourBlack},     {"gui/barbottomrightblue.bmp", colourBlack},
    {"gui/barbottomleftblack.bmp", colourBlack},    {"gui/barbottomrightblack.bmp", colourBlack},
}};

}  // namespace

GuiArt::GuiArt(Kit& kit, const FileLocations& paths) {
    for (size_t i = 0; i < kFiles.size(); ++i) {
        pieces_[i] = std::make_unique<Picture>(kit);
        // Entries without a key load with no colour key set.
        if (kFiles[i].key) pieces_[i]->setColourKey(*kFiles[i].key);
        pieces_[i]->load(paths.art(kFiles[i].name));
    }
}

}  // namespace vantrell
