/*
 * Builds one review PNG from named thumbnails. It rasterises a small label font, flows the
 * pictures into rows, and lays each one on a checkerboard with its name below. Finally it makes
 * the whole sheet opaque and writes it out.
 */
#include "ContactSheet.h"

#include <algorithm>

#include "FontForge.h"
#include "PictureFiles.h"

namespace forge {

bool writeContactSheet(const std::string& path, const std::vector<Output::SheetEntry>& entries, const std::string& fontFolder) {
    RasterFont label;
    std::string error;
    // The result is ignored; if the font cannot be read, the glyph list stays empty and the sheet
    // is still written without names.
    rasteriseFont(fontFolder, FontStyle{"DejaVuSans.ttf", 10.0f, 1, rgb(0.9f, 0.9f, 0.6f), false}, fontCharacters(true) + "_()~", label,
                  error);
    const int sheetW = 1720, gap = 8, labelH = 14;
    // Flow layout: entries go left to right and wrap; wide previews take a row of their own.
    struct Place {
        int x, y;
    };
    std::vector<Place> places;
    int x = gap, y = gap, rowH = 0;
    for (const auto& e : entries) {
        // Each slot is at least 120 pixels wide, so short names under narrow pictures keep some
        // room.
        const int w = std::max(e.thumb.width(), 120);
        // A row wraps only if it already holds something (x > gap), so a picture wider than the
        // sheet still gets placed alone on a row instead of being skipped.
        if (x + w > sheetW - gap && x > gap) {
            x = gap;
            y += rowH + labelH + gap;
            rowH = 0;
        }
        places.push_back({x, y});
        x += w + gap;
        rowH = std::max(rowH, e.thumb.height());
    }
    // The height comes from the last row: its top, its tallest picture, the label strip and one
    // more gap.
    Image sheet(sheetW, y + rowH + labelH + gap, rgb(0.13f, 0.13f, 0.15f));
    for (size_t i = 0; i < entries.size(); ++i) {
        const Image& t = entries[i].thumb;
        const Place p = places[i];
        // A checkerboard behind each picture shows where it is transparent.
        for (int j = 0; j < t.height(); ++j)
            for (int k = 0; k < t.width(); ++k)
                sheet.at(p.x + k, p.y + j) = ((j / 6 + k / 6) % 2) ? rgb(0.3f, 0.3f, 0.32f) : rgb(0.22f, 0.22f, 0.24f);
        sheet.paste(t, p.x, p.y);
        if (!label.glyphs.empty()) drawText(sheet, label, 1, p.x, p.y + t.height() + 2, entries[i].name);
    }
    // Every pixel is forced opaque, so the written PNG has no transparency.
    for (int yy = 0; yy < sheet.height(); ++yy)
        for (int xx = 0; xx < sheet.width(); ++xx) sheet.at(xx, yy).a = 1;
    return writePng(path, sheet);
}

}  // namespace forge
