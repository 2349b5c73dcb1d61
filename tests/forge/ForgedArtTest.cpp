#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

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

}  // namespace
