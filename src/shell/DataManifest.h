#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantrell {

enum class DataKind { Picture, Sound, Galaxy, Glyphs };

// One file the game loads. Paths are relative to the application folder. Pictures give
// their exact size; animation sheets also their frame size and count (frames run left to
// right, then in rows, framesPerRow = width ÷ frameWidth). A glyph table names the font
// picture it describes in `companion` and its glyph count in frameCount.
struct DataEntry {
    std::string path;
    DataKind kind = DataKind::Picture;
    int width = 0, height = 0;
    int frameWidth = 0, frameHeight = 0, frameCount = 1;
    int32_t colourKey = -1;  // 0xRRGGBB, or -1 when the game uses no colour key
    std::string companion;
};

// Names of pictures the game chooses itself (the rest are fixed by the catalogues).
namespace art {
inline constexpr const char* kFolder = "data/graphics/standard/";
inline constexpr const char* kContactPortrait = "contact.jpg";
inline constexpr const char* kRogueCaptainPortrait = "roguecaptain.jpg";
inline constexpr const char* kHelmetAward = "helmet.jpg";
// The three pictures that spell the game's name on the title screen, drawn with colourBlack
// as colour key, in the order of their resting points (53, 43), (311, 88), (368, 43).
inline constexpr const char* kTitleWords[3] = {"titleword1.bmp", "titleword2.bmp", "titleword3.bmp"};
inline constexpr int32_t kTitleWordKey = 0x000000;
// The galaxy map arrows are drawn keyed on black.
inline constexpr int32_t kMapArrowKey = 0x000000;
}  // namespace art

// The one list of every file the game loads: the forge writes exactly these and the data
// check (and the forge's tests) verify them, so the two never drift apart.
class DataManifest {
public:
    static const std::vector<DataEntry>& entries();
    // nullptr when the path is not in the manifest.
    static const DataEntry* find(const std::string& path);
    // The art folder path of a picture file name ("arrow.bmp" → "data/graphics/standard/arrow.bmp").
    static std::string artPath(const std::string& fileName);
    // Frames per row the forge uses for a sheet of this frame width and count.
    static int framesPerRow(int frameWidth, int frameCount);
    // The planet and station pictures the galaxy may name.
    static std::vector<std::string> planetPictures();
    // How many looks a planet picture comes in (0 for a name that is not one), and the file
    // of each: look 1 is the file itself, look 2 of "planetmoon.png" is "planetmoon2.png".
    static int planetVariantCount(const std::string& file);
    static std::string planetVariantName(const std::string& file, int variant);
};

}  // namespace vantrell
