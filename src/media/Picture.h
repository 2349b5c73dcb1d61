#pragma once

#include <memory>
#include <optional>
#include <string>

#include "media/Colour.h"
#include "media/Kit.h"

namespace vantrell {

// One picture file, a still of the frame, or (never loaded) the shared canvas that draws
// rectangles, lines, points and circles. A picture whose file failed to load draws nothing.
class Picture {
public:
    explicit Picture(Kit& kit) : kit_(&kit) {}

    // The colour key applies to the next load.
    void setColourKey(Colour key) { colourKey_ = key; }
    bool load(const std::string& path);
    // Becomes the frame as drawn so far, darkened to the brightness (0..1).
    bool copyFrame(double brightness);
    void release() { image_.reset(); }
    bool loaded() const { return image_ != nullptr; }
    int width() const;
    int height() const;
    KitImage* image() { return image_.get(); }

    void draw(int x, int y);
    void drawOpaque(int x, int y);
    void drawOpaque(int x, int y, const KitRect& source);
    void drawWithOpacity(int x, int y, int opacity);  // 0..255, above 255 counts as 255
    // Centred on (centreX, centreY), scaled by zoom.
    void drawScaled(double centreX, double centreY, double zoom);

    void fillRect(double x1, double y1, double x2, double y2, Colour colour);
    void line(double x1, double y1, double x2, double y2, Colour colour);
    void rectangle(double x1, double y1, double x2, double y2, Colour colour);
    void point(double x, double y, Colour colour);
    void circle(int cx, int cy, int r, Colour colour);
    void filledCircle(int cx, int cy, int r, Colour colour);
    void clearScreen(Colour colour);
    // Two 6-pixel strokes back from (x, y), 30 degrees either side of angle (radians).
    void arrowHead(double x, double y, double angle, Colour colour);

    Kit& kit() { return *kit_; }

private:
    Kit* kit_;
    std::unique_ptr<KitImage> image_;
    std::optional<Colour> colourKey_;
};

}  // namespace vantrell
