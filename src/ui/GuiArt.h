#pragma once

#include <array>
#include <memory>

#include "media/Picture.h"

namespace vantrell {

struct FileLocations;

// The interface skin every panel and button is drawn with, loaded once for the whole run.
class GuiArt {
public:
    enum Piece {
        PanelTopLeft = 0,
        PanelTopRight,
        PanelBottomLeft,
        PanelBottomRight,
        ButtonLeft,
        ButtonRight,
        ButtonLeftHover,
        ButtonRightHover,
        ButtonLeftPressed,
        ButtonRightPressed,
        InsetTopLeft,
        InsetTopRight,
        InsetBottomLeft,
        InsetBottomRight,
        BarTopLeftBlack,
        BarTopRightBlack,
        BarBottomLeftBlue,
        BarBottomRightBlue,
        BarBottomLeftBlack,
        BarBottomRightBlack,
        kPieceCount,
    };

    GuiArt(Kit& kit, const FileLocations& paths);

    Picture& operator[](Piece piece) { return *pieces_[piece]; }

private:
    std::array<std::unique_ptr<Picture>, kPieceCount> pieces_;
};

}  // namespace vantrell
