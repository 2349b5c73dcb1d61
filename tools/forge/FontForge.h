#pragma once

#include <string>
#include <vector>

#include "Image.h"
#include "media/GlyphTable.h"

namespace forge {

class Output;

// The characters every game font carries; the 10-pixel fonts lack the question mark.
std::string fontCharacters(bool withQuestionMark);

struct FontStyle {
    std::string ttfFile;  // inside the DejaVu folder
    float pixelSize;      // em size in pixels
    int spacing;          // extra pixels the game adds between glyphs
    Rgba colour;
    bool shadow;          // the button face: a soft dark drop under each glyph
    // Above 0: each glyph's cell hugs its ink, edge columns no darker than this coverage
    // dropped, so the game's spacing alone parts the letters (the small fonts' boxes are tight).
    float hugInkAbove = 0.0f;
};

struct RasterFont {
    Image picture;
    std::vector<vantrell::Glyph> glyphs;
};

// Rasterises one font picture and its glyph table: all glyphs in a single row, one
// transparent pixel apart, every glyph's rectangle starting at the line's ascender row.
bool rasteriseFont(const std::string& fontFolder, const FontStyle& style, const std::string& characters,
                   RasterFont& out, std::string& error);

// Draws text the way the game's font drawer does (blit each glyph at the pen, advance by
// width + spacing); used for the review sheet and the tests.
void drawText(Image& target, const RasterFont& font, int spacing, int x, int y, const std::string& text);

// Writes the five font pictures and their four glyph tables.
void forgeFonts(Output& out, const std::string& fontFolder);

}  // namespace forge
