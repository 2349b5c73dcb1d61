#pragma once

#include <array>

#include "media/Picture.h"

namespace vantrell {

struct FileLocations;

// The title background and the three word pictures that spell the game's name. The title
// sequence flies the words in over the background; the main menu shows them at rest.
class TitlePictures {
public:
    static constexpr int kWords = 3;
    struct Point {
        double x;
        double y;
    };
    using WordPoints = std::array<Point, kWords>;
    static constexpr WordPoints kWordsAtRest = {{{53, 43}, {311, 88}, {368, 43}}};

    explicit TitlePictures(Kit& kit);

    // Loads whatever is not loaded yet.
    void load(const FileLocations& paths);
    void release();
    // Opaque at 255.
    void drawBackground(int opacity);
    void drawWords(const WordPoints& at);

private:
    Picture background_;
    std::array<Picture, kWords> words_;
};

}  // namespace vantrell
