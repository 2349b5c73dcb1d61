/*
 * Builds once the list of every data file the game loads, and answers lookups on it. A Builder
 * appends DataEntry records in a fixed order: fonts and glyph tables, the interface skin, ship and
 * part sheets from the catalogue tables, shots, explosions, map and planet pictures, other
 * pictures, sounds, and last the galaxy. Pictures get their exact size. Sheets get a size worked
 * out through framesPerRow, which is the layout that DataCheck's frame test checks against. The
 * planet table drives both the manifest's planet entries and planetPictures, so the two list the
 * same names in the same order.
 */
#include "shell/DataManifest.h"

#include <algorithm>
#include <string>

#include "catalog/ShipArt.h"

namespace vantrell {

namespace {

// kNone matches DataEntry's default colourKey of -1, meaning no colour key; the other constants
// are keys written as 0xRRGGBB.
constexpr int32_t kNone = -1;
constexpr int32_t kBlack = 0x000000;
constexpr int32_t kRed = 0xff0000;
constexpr int32_t kGreen = 0x00ff00;
constexpr int32_t kBlue = 0x0000ff;
constexpr int32_t kPanelDark = 0x000066;

struct PlanetPicture {
    const char* file;
    int width, height;
    int variants;  // looks of this kind: the file itself, then FILE2, FILE3 … before the dot
};

// Planet and station pictures, sized in space pixels; the galaxy file repeats the size.
// The common kinds come in several looks so that neighbouring systems rarely share one.
constexpr PlanetPicture kPlanetPictures[] = {
    {"planetterran.png", 180, 180, 4}, {"planetocean.png", 200, 200, 4},  {"planetdesert.png", 150, 150, 4},
    {"planetice.png", 130, 130, 3},    {"planetlava.png", 140, 140, 4},   {"planetgas.png", 260, 260, 3},
    {"planetringed.png", 320, 200, 5}, {"planetrocky.png", 110, 110, 3},  {"planetjungle.png", 170, 170, 3},
    {"planettoxic.png", 150, 150, 3},  {"planetmoon.png", 80, 80, 5},     {"planetbluegas.png", 240, 240, 3},
    {"stationring.png", 120, 120, 1},  {"stationspire.png", 100, 100, 1}, {"largespacestation.bmp", 160, 160, 1},
};

// The catalogue's colours pack red low; the manifest writes keys as 0xRRGGBB.
int32_t rgbOf(Colour c) {
    const ColourBytes b = unpackBytes(c);
    return (b.r << 16) | (b.g << 8) | b.b;
}

// Keeps entries in the order they are added. Duplicates are avoided only where a caller asks has()
// first.
class Builder {
public:
    std::vector<DataEntry> list;

    // Compares full art paths, so it finds entries added by picture or sheet but not sounds, which
    // live outside the art folder.
    bool has(const std::string& file) const {
        const std::string path = DataManifest::artPath(file);
        return std::any_of(list.begin(), list.end(), [&](const DataEntry& e) { return e.path == path; });
    }

    // A single picture is one frame the size of the whole picture. Width 0 leaves its size
    // unchecked by the data check.
    void picture(const std::string& file, int w, int h, int32_t key) {
        DataEntry e;
        e.path = DataManifest::artPath(file);
        e.width = w;
        e.height = h;
        e.frameWidth = w;
        e.frameHeight = h;
        e.frameCount = 1;
        e.colourKey = key;
        list.push_back(e);
    }
    // The size follows from the frame size. Thirty-two 24 x 24 frames give 32 per row, so the
    // sheet is 768 x 24. Sixteen 64 x 64 frames give 16 per row and 1024 x 64. The row count
    // rounds up, so a partly filled last row still counts.
    void sheet(const std::string& file, int fw, int fh, int frames, int32_t key) {
        const int perRow = DataManifest::framesPerRow(fw, frames);
        DataEntry e;
        e.path = DataManifest::artPath(file);
        e.width = fw * perRow;
        e.height = fh * ((frames + perRow - 1) / perRow);
        e.frameWidth = fw;
        e.frameHeight = fh;
        e.frameCount = frames;
        e.colourKey = key;
        list.push_back(e);
    }
    // A glyph table has no size of its own: frameCount carries the glyph count, and companion
    // holds the art path of its font picture.
    void glyphs(const std::string& file, int count, const std::string& picture) {
        DataEntry e;
        e.path = DataManifest::artPath(file);
        e.kind = DataKind::Glyphs;
        e.frameCount = count;
        e.companion = DataManifest::artPath(picture);
        list.push_back(e);
    }
    // Sounds sit under data/sounds rather than the art folder, and they keep the default size and
    // colour key.
    void sound(const std::string& file) {
        DataEntry e;
        e.path = "data/sounds/" + file;
        e.kind = DataKind::Sound;
        list.push_back(e);
    }
};

std::vector<DataEntry> build() {
    Builder b;
    // Fonts. Picture widths depend on the rasteriser, so only the glyph tables are sized.
    for (const char* font :
         {"arial16.png", "arial12.png", "arial10white.png", "arial10blue.png", "buttonarial16.png"})
        b.picture(font, 0, 0, kNone);
    b.glyphs("arial16.glyphs", 75, "arial16.png");
    b.glyphs("arial12.glyphs", 75, "arial12.png");
    // arial10.glyphs is checked against arial10white.png only; arial10blue.png gets no table of
    // its own here.
    b.glyphs("arial10.glyphs", 74, "arial10white.png");
    b.glyphs("buttonarial16.glyphs", 75, "buttonarial16.png");
    b.picture("arrow.bmp", 16, 24, kBlue);

    // Interface skin.
    for (const char* c : {"topleft", "topright", "bottomleft", "bottomright"})
        b.picture(std::string("gui/3366ff_") + c + ".png", 12, 12, kNone);
    for (const char* c : {"buttonleft", "buttonright", "buttonleftred", "buttonrightred", "buttonleftreddown",
                          "buttonrightreddown"})
        b.picture(std::string("gui/") + c + ".bmp", 16, 28, kPanelDark);
    for (const char* c : {"topleftinsert", "toprightinsert", "bottomleftinsert", "bottomrightinsert"})
        b.picture(std::string("gui/") + c + ".bmp", 11, 11, kBlack);
    for (const char* c : {"bartopleftblack", "bartoprightblack", "barbottomleftblue", "barbottomrightblue",
                          "barbottomleftblack", "barbottomrightblack"})
        b.picture(std::string("gui/") + c + ".bmp", 4, 4, kBlack);
    b.sheet("gui/uplistbutton.bmp", 16, 16, 4, kNone);
    b.sheet("gui/downlistbutton.bmp", 16, 16, 4, kNone);
    for (const char* c :
         {"quantumicon", "planeticon", "transporticon", "missionsicon", "statsicon", "mainmenuicon"})
        b.sheet(std::string("gui/") + c + ".bmp", 30, 30, 4, kNone);
    b.sheet("gui/shipselectarrow.bmp", 20, 32, 4, kNone);
    b.sheet("gui/weaponselectbig.bmp", 22, 24, 4, kNone);
    b.sheet("checkbutton5.bmp", 20, 20, 4, kNone);

    // Ship classes, monsters and their breakable parts, from the catalogue's own tables.
    for (const ShipArtRow& a : shipArtRows()) {
        // Each ship row adds its spin sheet. Its shop picture is added only when it is not the
        // generic one, which is added once after the loop so it is not listed twice.
        b.sheet(a.spinSheet, a.frameWidth, a.frameHeight, a.frames, rgbOf(a.key));
        if (std::string(a.shopPicture) != kGenericShipPicture) b.picture(a.shopPicture, 128, 128, kNone);
    }
    b.picture(kGenericShipPicture, 128, 128, kNone);
    for (const ShipPartRow& p : shipPartRows()) {
        // A part picture already listed, whether by an earlier part row or as a sheet of the same
        // name, is skipped, and the first entry keeps its size.
        if (!b.has(p.picture)) b.sheet(p.picture, p.width, p.height, p.frames, rgbOf(p.key));
    }
    for (const ShipTargetRow& t : shipTargetRows()) b.picture(t.picture, 96, 96, kBlack);

    // Shots and their shop pictures.
    b.sheet("missile1.bmp", 24, 24, 32, kGreen);
    b.sheet("plasmamissile.bmp", 24, 24, 32, kBlue);
    b.sheet("rocket24.bmp", 24, 24, 32, kGreen);
    b.sheet("prongmissile.bmp", 16, 16, 32, kGreen);
    b.sheet("torpedo.bmp", 16, 16, 32, kGreen);
    // A one-frame sheet gets framesPerRow 1, so mine.bmp is 8 x 8, the same as a picture, but it
    // is keyed on black.
    b.sheet("mine.bmp", 8, 8, 1, kBlack);
    for (const char* c : {"greenlaser8.bmp", "redlaser8.bmp", "bluelaser8.bmp"}) b.sheet(c, 8, 8, 32, kBlack);
    for (const char* c : {"greenpulse.bmp", "redpulse.bmp", "bluepulse.bmp"}) b.sheet(c, 8, 8, 1, kBlack);
    for (const char* c : {"greenslimeshot.bmp", "yellowslimeshot.bmp", "redslimeshot.bmp",
                          "greyslimeshot.bmp", "purpleslimeshot.bmp"})
        b.sheet(c, 16, 16, 1, kBlack);
    b.sheet("bluesphere.bmp", 64, 64, 1, kRed);
    b.sheet("destructonator.bmp", 32, 32, 1, kRed);
    b.sheet("powermineover.png", 8, 8, 1, kBlack);
    b.sheet("powermissile.png", 16, 16, 32, kGreen);
    for (const char* c : {"missile1iso.jpg",       "plasmamissileiso.jpg",    "rocketiso.jpg",
                          "prongmissileiso.jpg",   "torpedoiso.jpg",          "mineiso.jpg",
                          "greenlaseriso.jpg",     "greenlaserturretiso.jpg", "redlaseriso.jpg",
                          "redlaserturretiso.jpg", "bluelaseriso.jpg",        "bluelaserturretiso.jpg",
                          "greenpulseiso.jpg",     "greenpulseturretiso.jpg", "redpulseiso.jpg",
                          "redpulseturretiso.jpg", "bluepulseiso.jpg",        "bluepulseturretiso.jpg",
                          "powermineiso.jpg",      "powermissileiso.jpg"})
        b.picture(c, 128, 128, kNone);

    // Explosions (drawn additively on black) and the radar dots.
    for (const char* c : {"verysmallexplosion8.bmp", "verysmallexplosion6.bmp", "verysmallexplosion7.bmp"})
        b.sheet(c, 16, 16, 16, kNone);
    for (const char* c : {"mediumexplosion1.bmp", "mediumexplosion3.bmp", "mediumexplosion4.bmp"})
        b.sheet(c, 32, 32, 16, kNone);
    for (const char* c : {"largeexplosion5.bmp", "largeexplosion2.bmp"}) b.sheet(c, 64, 64, 16, kNone);
    // Six 3-pixel frames fit in one row, so the radar sheet is 18 x 3.
    b.sheet("radar.bmp", 3, 3, 6, kBlack);

    // Galaxy map, planets and stations.
    b.picture("galaxy.jpg", 600, 600, kNone);
    b.picture("redarrow5.bmp", 16, 16, art::kMapArrowKey);
    b.picture("bluearrow5.bmp", 16, 16, art::kMapArrowKey);
    // Each planet kind adds one entry per look. For example, planetringed.png with 5 looks adds
    // planetringed.png and planetringed2.png through planetringed5.png, all 320 x 200.
    for (const PlanetPicture& p : kPlanetPictures)
        for (int v = 1; v <= p.variants; ++v)
            b.picture(DataManifest::planetVariantName(p.file, v), p.width, p.height, kNone);

    // Trade goods, the hub, dialogues and awards.
    for (const char* c : {"baseball.jpg", "baseballhat.jpg", "latinum.jpg", "moldeboog.jpg", "raygun.jpg",
                          "robot.jpg", "whisky.jpg", "robodog.jpg", "robocat.jpg", "sax.jpg"})
        b.picture(c, 128, 128, kNone);
    for (const char* c : {"planetships.jpg", "planettrade.jpg", "planetmissions.jpg"})
        b.picture(c, 256, 128, kNone);
    for (const char* c : {"librarian.jpg", "sadrobotbridge.jpg", "angryrobotbridge.jpg", "muterranpilot.jpg",
                          "dropingflyers.jpg", art::kContactPortrait, art::kRogueCaptainPortrait})
        b.picture(c, 256, 256, kNone);
    for (const char* c : {"scroll.jpg", "card.jpg", "medal3.jpg", art::kHelmetAward})
        b.picture(c, 128, 128, kNone);

    // Title, logo and intro.
    b.picture("makerlogo400_228.jpg", 400, 228, kNone);
    b.picture("titlescreen.jpg", 800, 600, kNone);
    b.picture("intro4.jpg", 800, 600, kNone);
    b.picture(art::kTitleWords[0], 256, 96, art::kTitleWordKey);
    b.picture(art::kTitleWords[1], 56, 52, art::kTitleWordKey);
    b.picture(art::kTitleWords[2], 384, 96, art::kTitleWordKey);

    // Sounds.
    for (const char* s : {"spacesound1.wav", "spacesound3.wav", "spacesound6.wav", "spacewind.wav", "dogbark.wav", "caching.wav",
                          "buttonover.wav", "buttonclick.wav", "quantumloop.wav", "explosion1.wav", "explosion2.wav", "laser1.wav",
                          "laser2.wav", "laser3.wav", "laser4.wav", "missile1.wav", "missile2.wav", "missile3.wav", "missile4.wav",
                          "lighthullimpact1.wav", "lighthullimpact2.wav", "lighthullimpact3.wav", "lightshieldimpact1.wav",
                          "lightshieldimpact2.wav", "lightshieldimpact3.wav", "heavyhullimpact1.wav", "heavyhullimpact2.wav",
                          "heavyshieldimpact1.wav", "heavyshieldimpact2.wav", "engine.wav"})
        b.sound(s);

    // The galaxy entry has no size or key; DataCheck reads it as a galaxy file instead of probing
    // it as a picture.
    DataEntry galaxy;
    galaxy.path = "data/galaxy";
    galaxy.kind = DataKind::Galaxy;
    b.list.push_back(galaxy);
    return b.list;
}

}  // namespace

// Built on first use and kept for the program's lifetime, so pointers returned by find stay valid.
// C++ runs a static local's initialisation once, even with several threads.
const std::vector<DataEntry>& DataManifest::entries() {
    static const std::vector<DataEntry> list = build();
    return list;
}

// Does a linear scan, so paths must be given in manifest form, such as
// "data/graphics/standard/arrow.bmp", not as bare file names.
const DataEntry* DataManifest::find(const std::string& path) {
    for (const DataEntry& e : entries())
        if (e.path == path) return &e;
    return nullptr;
}

std::string DataManifest::artPath(const std::string& fileName) {
    return std::string(art::kFolder) + fileName;
}

// A frame width of 0 or less counts as 1, and the result is never below 1. Six 3-pixel frames give
// min(6, 341) = 6; thirty-two 24-pixel frames give min(32, 42) = 32.
int DataManifest::framesPerRow(int frameWidth, int frameCount) {
    // Sheets stay within 1024 pixels across, which every renderer accepts as a texture.
    return std::max(1, std::min(frameCount, 1024 / std::max(1, frameWidth)));
}

// Uses the same loop as build's planet section, so the names and their order match the manifest's.
std::vector<std::string> DataManifest::planetPictures() {
    std::vector<std::string> out;
    for (const PlanetPicture& p : kPlanetPictures)
        for (int v = 1; v <= p.variants; ++v) out.push_back(planetVariantName(p.file, v));
    return out;
}

// Matches only the base file name: "planetmoon.png" gives 5, while "planetmoon2.png" gives 0.
int DataManifest::planetVariantCount(const std::string& file) {
    for (const PlanetPicture& p : kPlanetPictures)
        if (file == p.file) return p.variants;
    return 0;
}

// A look of 1 or less returns the name unchanged. Otherwise the number goes before the last dot,
// so look 3 of "planetice.png" is "planetice3.png".
std::string DataManifest::planetVariantName(const std::string& file, int variant) {
    if (variant <= 1) return file;
    const size_t dot = file.rfind('.');
    return file.substr(0, dot) + std::to_string(variant) + file.substr(dot);
}

}  // namespace vantrell
