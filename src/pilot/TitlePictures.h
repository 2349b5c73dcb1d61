#pragma once

#include <array>

#include "media/Picture.h"

namespace vantrell {

struct FileLocations;

// The title background and the three word pictures that spell the game's name. The title
// sequence flies the words in over the background; the main menu, the new pilot and the load
// pilot screens show them at rest behind their windows. One set, made at start-up, serves
// them all, so that none of them makes a picture on its first frame.
class TitlePictures {
public:
    static constexpr int kWords = 3;
    struct Point {
        double x;
        double y;
    };
    using WordPoints = std::array<Point, kWords>;
    static constexpr WordPoints kWordsAtRest = {{{53, 43}, {311, 88}, {368, 43}}};

    TitlePictures(Kit& kit, const FileLocations& paths);

    // Opaque at 255.
    void drawBackground(int opacity);
    void drawWords(const WordPoints& at);
    // The background with the words at rest.
    void drawAtRest();

private:
    Picture background_;
    std::array<Picture, kWords> words_;
};

}  // namespace vantrell
