#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "Forges.h"
#include "media/GlyphTable.h"
#include "media/PictureProbe.h"
#include "shell/DataManifest.h"

namespace {

using vantrell::DataManifest;

struct Pixels {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    const uint8_t* at(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * w + x) * 4; }
};

Pixels load(const std::string& artName) {
    Pixels p;
    std::string error;
    const std::string path = std::string(VANTRELL_APP_DIR) + "/" + DataManifest::artPath(artName);
    EXPECT_TRUE(vantrell::PictureProbe::pixels(path, p.w, p.h, p.rgba, error)) << path << ": " << error;
    return p;
}

std::vector<vantrell::Glyph> glyphs(const std::string& table) {
    std::vector<vantrell::Glyph> g;
    EXPECT_TRUE(vantrell::GlyphTable::read(std::string(VANTRELL_APP_DIR) + "/" + DataManifest::artPath(table), g)) << table;
    return g;
}

// The font drawer blits each rectangle at the pen: so every glyph must start on the same row,
// own its rectangle alone (a transparent pixel on each side against filtering bleed) and the
// space must be blank.
TEST(ForgedFonts, GlyphRectanglesFollowTheDrawersLayoutRule) {
    const struct {
        const char* table;
        const char* picture;
    } fonts[] = {{"arial16.glyphs", "arial16.png"}, {"arial12.glyphs", "arial12.png"}, {"arial10.glyphs", "arial10white.png"},
                 {"arial10.glyphs", "arial10blue.png"}, {"buttonarial16.glyphs", "buttonarial16.png"}};
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.picture);
        const auto table = glyphs(f.table);
        const Pixels pic = load(f.picture);
        ASSERT_FALSE(table.empty());
        int lowestBaseline = 1 << 30;
        for (size_t i = 0; i < table.size(); ++i) {
            const auto& g = table[i];
            EXPECT_EQ(g.top, table[0].top) << static_cast<char>(g.code);
            EXPECT_EQ(g.width, g.right - g.left + 1);
            EXPECT_EQ(g.height, g.bottom - g.top + 1);
            if (g.code != 'g' && g.code != 'j' && g.code != 'p' && g.code != 'q' && g.code != 'y' && g.code != ',')
                lowestBaseline = std::min<int>(lowestBaseline, g.bottom);
            for (int y = 0; y < pic.h; ++y) {
                if (g.left > 0) {
                    EXPECT_EQ(pic.at(g.left - 1, y)[3], 0) << "ink left of '" << static_cast<char>(g.code) << "'";
                }
                if (g.right + 1 < pic.w) {
                    EXPECT_EQ(pic.at(g.right + 1, y)[3], 0) << "ink right of '" << static_cast<char>(g.code) << "'";
                }
            }
            int ink = 0;
            for (int y = g.top; y <= g.bottom; ++y)
                for (int x = g.left; x <= g.right; ++x) ink += pic.at(x, y)[3] > 0;
            if (g.code == ' ') {
                EXPECT_EQ(ink, 0);
            } else {
                EXPECT_GT(ink, 0) << "empty glyph '" << static_cast<char>(g.code) << "'";
            }
        }
        // Letters without descenders end on the baseline row; 'g' reaches below it.
        for (const auto& g : table) {
            if (g.code == 'g') {
                EXPECT_GT(g.bottom, lowestBaseline);
            }
        }
    }
}

TEST(ForgedFonts, BothSmallFontsShareOneLayout) {
    const Pixels white = load("arial10white.png"), blue = load("arial10blue.png");
    ASSERT_EQ(white.w, blue.w);
    ASSERT_EQ(white.h, blue.h);
    for (size_t i = 3; i < white.rgba.size(); i += 4) ASSERT_EQ(white.rgba[i], blue.rgba[i]) << "alpha differs at byte " << i;
    EXPECT_LT(blue.rgba[0] + 0, 255);  // the blue one is tinted, not white
}

// Keyed art may not carry the key colour's near shades at the subject's edge: they would
// show as a coloured rim once the exact key is made transparent.
TEST(ForgedArt, KeyedBitmapsHaveNoFringeOfTheirKey) {
    int checked = 0;
    for (const auto& e : DataManifest::entries()) {
        if (e.kind != vantrell::DataKind::Picture || e.colourKey < 0 || e.colourKey == 0) continue;
        if (e.path.size() < 4 || e.path.substr(e.path.size() - 4) != ".bmp") continue;
        SCOPED_TRACE(e.path);
        const Pixels p = load(e.path.substr(std::string(vantrell::art::kFolder).size()));
        const int kr = (e.colourKey >> 16) & 0xff, kg = (e.colourKey >> 8) & 0xff, kb = e.colourKey & 0xff;
        auto isKey = [&](int x, int y) {
            const uint8_t* c = p.at(x, y);
            return c[0] == kr && c[1] == kg && c[2] == kb;
        };
        int keyPixels = 0;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                if (isKey(x, y)) {
                    ++keyPixels;
                    continue;
                }
                const uint8_t* c = p.at(x, y);
                const int distance = std::abs(c[0] - kr) + std::abs(c[1] - kg) + std::abs(c[2] - kb);
                ASSERT_GE(distance, 60) << "near-key pixel at " << x << "," << y;
            }
        EXPECT_GT(keyPixels, 0) << "no transparent background";
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

// Frame 0 faces right and each next frame turns 11.25° counter-clockwise, so frame 8 faces
// up and frame 24 down. The cruise ship's fins make its tail the heavier end: the
// silhouette's centre of mass sits behind the frame centre.
TEST(ForgedArt, ShipSheetsTurnCounterClockwiseFromFacingRight) {
    const Pixels p = load("rocketship.png");
    const int frame = 32, perRow = p.w / frame;
    const struct {
        int index;
        double dx, dy;  // direction of the tail from the centre
    } cases[] = {{0, -1, 0}, {8, 0, 1}, {16, 1, 0}, {24, 0, -1}};
    for (const auto& c : cases) {
        double sx = 0, sy = 0, n = 0;
        const int ox = (c.index % perRow) * frame, oy = (c.index / perRow) * frame;
        for (int y = 0; y < frame; ++y)
            for (int x = 0; x < frame; ++x) {
                const double a = p.at(ox + x, oy + y)[3] / 255.0;
                sx += a * (x + 0.5 - frame / 2.0);
                sy += a * (y + 0.5 - frame / 2.0);
                n += a;
            }
        ASSERT_GT(n, 30) << "frame " << c.index << " is empty";
        const double along = (sx * c.dx + sy * c.dy) / n, across = std::abs(sx * c.dy - sy * c.dx) / n;
        EXPECT_GT(along, 0.8) << "frame " << c.index << " tail not where its heading puts it";
        EXPECT_LT(across, along) << "frame " << c.index;
    }
}

// The ship classes' rotation sheets, in catalogue order.
std::vector<vantrell::DataEntry> shipSheets() {
    std::vector<vantrell::DataEntry> sheets;
    for (const std::string& file : forge::shipSheetFiles()) {
        const vantrell::DataEntry* e = DataManifest::find(DataManifest::artPath(file));
        EXPECT_NE(e, nullptr) << file;
        if (e) sheets.push_back(*e);
    }
    return sheets;
}

std::string artName(const vantrell::DataEntry& e) {
    return e.path.substr(std::string(vantrell::art::kFolder).size());
}

// How a frame looks drawn on black: brightness of each pixel (0..1), and whether the pixel
// is mostly ship (at least half opaque).
struct FrameOnBlack {
    int w = 0, h = 0;
    std::vector<double> lum;
    std::vector<bool> solid;
    bool solidAt(int x, int y) const {
        return x >= 0 && y >= 0 && x < w && y < h && solid[static_cast<size_t>(y) * w + x];
    }
};

FrameOnBlack onBlack(const Pixels& p, const vantrell::DataEntry& e, int frame) {
    const int perRow = p.w / e.frameWidth, ox = (frame % perRow) * e.frameWidth,
              oy = (frame / perRow) * e.frameHeight;
    FrameOnBlack f;
    f.w = e.frameWidth;
    f.h = e.frameHeight;
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x) {
            const uint8_t* c = p.at(ox + x, oy + y);
            f.lum.push_back((0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]) / 255.0 * (c[3] / 255.0));
            f.solid.push_back(c[3] >= 128);
        }
    return f;
}

// A ship must read against black at the size it flies: its body bright enough on average,
// and its outline (the solid pixels touching empty space) clearly lit, not a dark rim.
TEST(ForgedArt, EveryShipReadsAgainstBlackAtItsSheetSize) {
    const auto sheets = shipSheets();
    ASSERT_EQ(sheets.size(), 21u);
    for (const auto& e : sheets) {
        SCOPED_TRACE(e.path);
        const Pixels p = load(artName(e));
        double body = 0, outline = 0;
        int bodyCount = 0, outlineCount = 0;
        for (int frame = 0; frame < 32; frame += 4) {
            const FrameOnBlack f = onBlack(p, e, frame);
            for (int y = 0; y < f.h; ++y)
                for (int x = 0; x < f.w; ++x) {
                    if (!f.solidAt(x, y)) continue;
                    const double l = f.lum[static_cast<size_t>(y) * f.w + x];
                    body += l;
                    ++bodyCount;
                    if (!f.solidAt(x - 1, y) || !f.solidAt(x + 1, y) || !f.solidAt(x, y - 1) ||
                        !f.solidAt(x, y + 1)) {
                        outline += l;
                        ++outlineCount;
                    }
                }
        }
        ASSERT_GT(bodyCount, 0);
        EXPECT_GE(body / bodyCount, 0.30) << "too dark on average";
        EXPECT_GE(outline / outlineCount, 0.15) << "outline lost against black";
    }
}

// Classes are told apart by shape, not size: scaled to one size, the outlines of any two
// classes at the same heading differ in a good share of their area.
TEST(ForgedArt, ShipClassesHaveDistinctSilhouettes) {
    const int grid = 32;
    const auto sheets = shipSheets();
    std::vector<std::vector<bool>> masks;
    for (const auto& e : sheets) {
        const Pixels p = load(artName(e));
        std::vector<bool> mask;
        for (int frame : {0, 4}) {
            const FrameOnBlack f = onBlack(p, e, frame);
            int x0 = f.w, y0 = f.h, x1 = -1, y1 = -1;
            for (int y = 0; y < f.h; ++y)
                for (int x = 0; x < f.w; ++x)
                    if (f.solidAt(x, y)) {
                        x0 = std::min(x0, x);
                        y0 = std::min(y0, y);
                        x1 = std::max(x1, x);
                        y1 = std::max(y1, y);
                    }
            // Sampled over the outline's own bounds: the same design at two sizes is one mask.
            const int side = std::max(x1 - x0, y1 - y0) + 1, cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
            for (int y = 0; y < grid; ++y)
                for (int x = 0; x < grid; ++x)
                    mask.push_back(f.solidAt(cx - side / 2 + (x * side + side / 2) / grid,
                                             cy - side / 2 + (y * side + side / 2) / grid));
        }
        masks.push_back(mask);
    }
    for (size_t a = 0; a < masks.size(); ++a)
        for (size_t b = a + 1; b < masks.size(); ++b) {
            int both = 0, either = 0;
            for (size_t i = 0; i < masks[a].size(); ++i) {
                both += masks[a][i] && masks[b][i];
                either += masks[a][i] || masks[b][i];
            }
            const double overlap = static_cast<double>(both) / either;
            EXPECT_LT(overlap, 0.8) << sheets[a].path << " and " << sheets[b].path << " share one outline";
        }
}

}  // namespace
