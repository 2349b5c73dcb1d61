#include "FontForge.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "Output.h"

namespace forge {

std::string fontCharacters(bool withQuestionMark) {
    std::string s;
    for (char c = 'a'; c <= 'z'; ++c) s += c;
    for (char c = 'A'; c <= 'Z'; ++c) s += c;
    for (char c = '0'; c <= '9'; ++c) s += c;
    s += " '\"%$!:-+,./";
    if (withQuestionMark) s += '?';
    return s;
}

namespace {

struct Cell {
    int code;
    int width;    // advance width in pixels = rectangle width
    int bottom;   // lowest row relative to the line top
    std::vector<float> coverage;  // width × cellHeight, line-top based
};

// Narrows a cell to the columns whose ink is darker than the threshold somewhere.
void hugInk(Cell& cell, int cellHeight, float threshold) {
    auto columnInk = [&](int cx) {
        float most = 0.0f;
        for (int cy = 0; cy < cellHeight; ++cy)
            most = std::max(most, cell.coverage[static_cast<size_t>(cy) * cell.width + cx]);
        return most;
    };
    int first = 0, last = cell.width - 1;
    while (first < last && columnInk(first) <= threshold) ++first;
    while (last > first && columnInk(last) <= threshold) --last;
    const int width = last - first + 1;
    std::vector<float> kept(static_cast<size_t>(width) * cellHeight);
    for (int cy = 0; cy < cellHeight; ++cy)
        for (int cx = 0; cx < width; ++cx)
            kept[static_cast<size_t>(cy) * width + cx] =
                cell.coverage[static_cast<size_t>(cy) * cell.width + first + cx];
    cell.width = width;
    cell.coverage = std::move(kept);
}

}  // namespace

bool rasteriseFont(const std::string& fontFolder, const FontStyle& style, const std::string& characters,
                   RasterFont& out, std::string& error) {
    const std::string path = fontFolder + "/" + style.ttfFile;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read font " + path;
        return false;
    }
    const std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
        error = "not a TrueType font: " + path;
        return false;
    }
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, style.pixelSize);
    const int shadow = style.shadow ? 1 : 0;

    // The line top is the highest ink row over the whole character set, so every glyph
    // shares one top row and text lines up when glyphs are blitted at the pen.
    int top = 0, deepest = 0;
    for (char c : characters) {
        int x0, y0, x1, y1;
        stbtt_GetCodepointBitmapBox(&info, c, scale, scale, &x0, &y0, &x1, &y1);
        if (x1 > x0) {
            top = std::min(top, y0);
            deepest = std::max(deepest, y1);
        }
    }
    const int baselineRow = -top;  // rows above the baseline
    const int cellHeight = baselineRow + deepest + shadow;

    std::vector<Cell> cells;
    for (char c : characters) {
        int advance, lsb;
        stbtt_GetCodepointHMetrics(&info, c, &advance, &lsb);
        int x0, y0, x1, y1;
        stbtt_GetCodepointBitmapBox(&info, c, scale, scale, &x0, &y0, &x1, &y1);
        const bool ink = x1 > x0 && y1 > y0;
        // The font adds its own spacing after every glyph, so that much is taken off the natural
        // advance and text keeps its designed rhythm.
        const int advancePx = std::max(1, static_cast<int>(std::lround(advance * scale - style.spacing * 0.9f - shadow * 0.5f)));
        const int originX = ink ? std::max(0, -x0) : 0;
        const int width = ink ? std::max(advancePx + originX, originX + x1 + shadow) : advancePx;
        Cell cell{static_cast<unsigned char>(c), width, baselineRow - 1, std::vector<float>(static_cast<size_t>(width) * cellHeight, 0.0f)};
        if (ink) {
            const int bw = x1 - x0, bh = y1 - y0;
            std::vector<unsigned char> bmp(static_cast<size_t>(bw) * bh);
            stbtt_MakeCodepointBitmap(&info, bmp.data(), bw, bh, bw, scale, scale, c);
            for (int j = 0; j < bh; ++j)
                for (int i = 0; i < bw; ++i) {
                    const int cx = originX + x0 + i, cy = baselineRow + y0 + j;
                    if (cx < 0 || cx >= width || cy < 0 || cy >= cellHeight) continue;
                    cell.coverage[static_cast<size_t>(cy) * width + cx] = bmp[static_cast<size_t>(j) * bw + i] / 255.0f;
                }
            int lowest = cell.bottom;
            for (int cy = 0; cy < cellHeight; ++cy)
                for (int cx = 0; cx < width; ++cx)
                    if (cell.coverage[static_cast<size_t>(cy) * width + cx] > 0) lowest = std::max(lowest, cy + shadow);
            cell.bottom = lowest;
            if (style.hugInkAbove > 0.0f) hugInk(cell, cellHeight, style.hugInkAbove);
        }
        cells.push_back(std::move(cell));
    }

    int pictureWidth = 1;
    for (const Cell& cell : cells) pictureWidth += cell.width + 1;
    Image pic(pictureWidth, cellHeight + 2, Rgba{style.colour.r, style.colour.g, style.colour.b, 0});
    out.glyphs.clear();
    int x = 1;
    const int lineTop = 1;
    for (const Cell& cell : cells) {
        for (int cy = 0; cy < cellHeight; ++cy)
            for (int cx = 0; cx < cell.width; ++cx) {
                float a = cell.coverage[static_cast<size_t>(cy) * cell.width + cx];
                // Small sizes get a gentle contrast lift: unhinted outlines look grey.
                if (style.pixelSize <= 12.5f) a = std::pow(a, 0.8f);
                Rgba px{style.colour.r, style.colour.g, style.colour.b, a};
                if (shadow && cx > 0 && cy > 0) {
                    const float s = cell.coverage[static_cast<size_t>(cy - 1) * cell.width + (cx - 1)] * 0.75f;
                    // Glyph over its own shadow: a dark navy drop, the face stays white.
                    const Rgba drop{0.0f, 0.0f, 0.12f, s};
                    const float outA = a + s * (1 - a);
                    if (outA > 0) {
                        px = Rgba{(style.colour.r * a + drop.r * s * (1 - a)) / outA, (style.colour.g * a + drop.g * s * (1 - a)) / outA,
                                  (style.colour.b * a + drop.b * s * (1 - a)) / outA, outA};
                    }
                }
                pic.at(x + cx, lineTop + cy) = px;
            }
        vantrell::Glyph g;
        g.code = static_cast<int16_t>(cell.code);
        g.left = static_cast<int16_t>(x);
        g.top = static_cast<int16_t>(lineTop);
        g.right = static_cast<int16_t>(x + cell.width - 1);
        g.bottom = static_cast<int16_t>(lineTop + cell.bottom);
        g.width = static_cast<int16_t>(cell.width);
        g.height = static_cast<int16_t>(cell.bottom + 1);
        out.glyphs.push_back(g);
        x += cell.width + 1;
    }
    out.picture = std::move(pic);
    return true;
}

void drawText(Image& target, const RasterFont& font, int spacing, int x, int y, const std::string& text) {
    for (char c : text) {
        const auto it = std::find_if(font.glyphs.begin(), font.glyphs.end(), [c](const vantrell::Glyph& g) { return g.code == c; });
        if (it == font.glyphs.end()) continue;
        for (int j = it->top; j <= it->bottom; ++j)
            for (int i = it->left; i <= it->right; ++i) target.blend(x + i - it->left, y + j - it->top, font.picture.at(i, j));
        x += it->width + spacing;
    }
}

// The small fonts fill fixed boxes (the HUD's status lines, the map's information blocks)
// with the longest ship class, system and government names, and the game parts every two
// letters by 2 pixels of its own. So they take the condensed face at a size whose lower
// case is 4 pixels wide ('b', 'g'), in cells that hug the ink: "Ship Class: Kermodeon
// Destroyer" then just fills the HUD's target box, which the regular face at 10 pixels
// overran by some 50 pixels.
constexpr const char* kNarrowFace = "DejaVuSansCondensed.ttf";
constexpr float kSmallEm = 8.0f;
constexpr float kMediumEm = 10.0f;
constexpr float kFaintEdge = 0.3f;

void forgeFonts(Output& out, const std::string& fontFolder) {
    struct Job {
        const char* picture;
        const char* table;  // nullptr: shares the previous table
        FontStyle style;
        bool question;
    };
    const Rgba white = rgb(1, 1, 1);
    const Rgba lightBlue = hex(0x9cc4ff);
    const Job jobs[] = {
        {"arial16.png", "arial16.glyphs", {"DejaVuSans.ttf", 16.0f, 1, white, false}, true},
        {"arial12.png", "arial12.glyphs", {kNarrowFace, kMediumEm, 2, white, false, kFaintEdge}, true},
        {"arial10white.png", "arial10.glyphs", {kNarrowFace, kSmallEm, 2, white, false, kFaintEdge}, false},
        {"arial10blue.png", nullptr, {kNarrowFace, kSmallEm, 2, lightBlue, false, kFaintEdge}, false},
        {"buttonarial16.png", "buttonarial16.glyphs", {"DejaVuSans-Bold.ttf", 15.0f, 0, white, true}, true},
    };
    for (const Job& job : jobs) {
        RasterFont font;
        std::string error;
        if (!rasteriseFont(fontFolder, job.style, fontCharacters(job.question), font, error)) {
            out.fail(error);
            continue;
        }
        out.png(job.picture, font.picture);
        // A sample line drawn the way the game draws text, on the panel colour, for review.
        const std::string sample = "Credits: 1,250,000 - Cassidarius Prime \"Jumping\" 42% $9/day!";
        Image preview(460, 2 + font.picture.height(), hex(0x000066));
        drawText(preview, font, job.style.spacing, 2, 1, job.question ? sample + " ok?" : sample);
        out.review(std::string("~sample ") + job.picture, preview);
        if (job.table && !vantrell::GlyphTable::write(out.artFolder() + job.table, font.glyphs))
            out.fail(std::string("cannot write ") + job.table);
    }
}

}  // namespace forge
