/*
 * Paints the game's interface pieces procedurally and writes them through Output: panel corners,
 * text-button caps, inset frame corners, title-bar fillets, list arrows, HUD icons and a check
 * box. Each picture is shaded from signed distances, a negative value meaning inside a shape. Icon
 * buttons share paintButtonFace, which draws a bevelled face in one of four state colours and
 * overlays a symbol given as a distance function in unit coordinates; buttonSheet lays the four
 * states side by side.
 */
#include <cmath>
#include <functional>

#include "Forges.h"
#include "Output.h"
#include "Paint.h"
#include "shell/DataManifest.h"

namespace forge {

namespace {

const Rgba kPanelBlue = hex(0x3366ff), kPanelDark = hex(0x000066), kRed = hex(0xff0000), kDarkRed = hex(0xcc0000), kBlack = hex(0x000000);

// State colours of the interface: 0 normal, 1 pressed, 2 disabled, 3 hover.
Rgba stateFace(int state) {
    switch (state) {
        case 1: return kDarkRed;
        case 2: return hex(0x3a3f58);
        case 3: return kRed;
        // Any other value, including 0, gives the normal blue.
        default: return kPanelBlue;
    }
}

// Panel corner: the 4-pixel top bar and 8-pixel side bar meet in a rounded outer corner
// with the panel's black outline; mirrored for the other corners.
Image panelCorner(bool right, bool bottom) {
    Image img(12, 12);
    shade(img, 4, [&](double x, double y) {
        // Mirroring the coordinates lets one shape serve all four corners: for a right corner, x =
        // 12 maps to lx = 0.
        const double lx = right ? 12 - x : x, ly = bottom ? 12 - y : y;
        const double outer = sdBox({lx, ly}, {8, 8}, {8, 8}, 6);
        if (outer > 0) return Rgba{};
        // Inside the rounded outline a pixel belongs to the frame only within 8 of the outer side
        // or 4 of the outer top; the rest is panel interior and stays clear.
        const bool inBar = lx < 8 || ly < 4;
        // Inner fillet so the frame's inside edge is rounded too.
        const double fillet = std::hypot(lx - 11, ly - 7) - 3;
        if (!inBar && !(lx < 11 && ly < 7 && fillet > 0)) return Rgba{};
        // The outermost unit inside the outline is the black border, the rest panel blue.
        return outer > -1.0 ? kBlack : kPanelBlue;
    });
    return img;
}

// Caps of text buttons: the rounded ends of the face and its black strip.
Image buttonCap(bool right, int state) {
    Image img(16, 28);
    const bool pressed = state == 1;
    // Pressing moves the face down by 3 and shrinks the black strip under it from rows 24..28 to
    // 27..28, so the button looks pushed in.
    const double faceTop = pressed ? 3 : 0, faceBottom = pressed ? 27 : 24;
    shade(img, 4, [&](double x, double y) {
        const double lx = right ? 16 - x : x;
        // The box spans y from faceTop to 28 and x from 2 to 30, so only its rounded left end
        // falls inside the 16-pixel cap.
        const double shape = sdBox({lx, y}, {16, (faceTop + 28) / 2}, {14, (28 - faceTop) / 2}, 7);
        if (shape > 0) return Rgba{};
        if (y >= faceBottom) return kBlack;
        Rgba c = stateFace(state);
        // A soft highlight on the rim keeps the face from looking flat.
        if (shape > -1.2 && y < faceTop + 6) c = mix(c, rgb(1, 1, 1), 0.25f);
        return c;
    });
    return img;
}

// Inset frame corners: a bright bracket hugging the corner of the frame.
Image insetCorner(bool right, bool bottom) {
    Image img(11, 11);
    shade(img, 4, [&](double x, double y) {
        const double lx = right ? 11 - x : x, ly = bottom ? 11 - y : y;
        // Union of a vertical bar (lx < 3, ly < 9) and a horizontal bar (ly < 3, lx < 9): an
        // L-shaped bracket three units thick and nine long.
        const double bracket = std::min(std::max(lx - 3, ly - 9), std::max(ly - 3, lx - 9));
        if (bracket > 0 && !(lx < 1 || ly < 1)) return Rgba{};
        // The outermost row and column always take the panel colour, so the bracket sits one unit
        // in from the edge.
        if (lx < 1 || ly < 1) return kPanelBlue;
        // The bracket fades with distance from the corner, from mostly pale blue near lx + ly = 2
        // to panel blue by lx + ly = 12.
        return mix(hex(0x9ab4ff), kPanelBlue, static_cast<float>(std::min(1.0, (lx + ly) / 12)));
    });
    return img;
}

// Title bar fillets, 4 × 4: a blue concave corner where the bar meets the frame. Pieces
// the game draws keyed on black leave the rest black; the two drawn opaque over the panel
// body fill the rest with the panel colour.
Image barPiece(bool right, bool filletAtTop, Rgba rest) {
    Image img(4, 4, rest);
    shade(img, 4, [&](double x, double y) {
        const double lx = right ? 4 - x : x, ly = filletAtTop ? y : 4 - y;
        // Pixels farther than 4 from the inner corner (4, 4) are blue, so the blue fills the outer
        // corner with its curved edge facing inward.
        return std::hypot(lx - 4, ly - 4) > 4 ? kPanelBlue : rest;
    });
    return img;
}

using Symbol = std::function<double(V2)>;  // signed distance of an icon's symbol, 0..1 units

// Paints one button state into columns x0..x0 + w of img only, so several states can share one
// image.
void paintButtonFace(Image& img, int x0, int w, int h, int state, const Symbol& symbol) {
    const Rgba face = stateFace(state);
    shade(
        img, 4,
        [&](double x, double y) {
            const double lx = x - x0;
            const double outer = sdBox({lx, y}, {w / 2.0, h / 2.0}, {w / 2.0, h / 2.0}, 3);
            // Outside the rounded face gives black corners, the first unit inside a near-black
            // outline, the next unit a lightened rim.
            if (outer > 0) return kBlack;
            if (outer > -1.0) return hex(0x101830);
            const double t = y / h;
            // Vertical gradient from the face lightened 22% at the top to the face at 55%
            // brightness at the bottom.
            Rgba c = mix(mix(face, rgb(1, 1, 1), 0.22f), scaled(face, 0.55f), static_cast<float>(t));
            if (outer > -2.0) c = mix(c, rgb(1, 1, 1), state == 2 ? 0.05f : 0.2f);
            if (symbol) {
                const double s = std::min(w, h);
                // The symbol sees a 0..1 frame sized by the shorter side and centred on the
                // button; multiplying by s turns its distance back into pixels. On a 20 by 32
                // button s is 20, so y spans 1.6 units.
                const double d = symbol({(lx - w / 2.0) / s + 0.5, (y - h / 2.0) / s + 0.5}) * s;
                const Rgba ink = state == 2 ? hex(0x8088a0) : hex(0xffffff);
                // Inside the symbol is white, or grey when disabled; within 1.1 pixels outside it
                // the face is darkened.
                if (d < 0) c = ink;
                else if (d < 1.1) c = mix(c, hex(0x000018), 0.7f);  // a dark edge lifts the symbol
            }
            // Every face pixel ends fully opaque.
            c.a = 1;
            return c;
        },
        x0, 0, x0 + w, h);
}

Image buttonSheet(int w, int h, const Symbol& symbol) {
    Image img(w * 4, h);
    // State s goes at x = s * w in stateFace's order, so a 16 by 16 button gives a 64 by 16 sheet:
    // normal, pressed, disabled, hover.
    for (int s = 0; s < 4; ++s) paintButtonFace(img, s * w, w, h, s, symbol);
    return img;
}

// Distance helpers: a triangle through sdPolygon, union as the smaller distance, and a ring as the
// distance to a circle of radius r thickened by width on each side.
double sdTriangle(V2 p, V2 a, V2 b, V2 c) { return sdPolygon({a, b, c}, p); }
double unite(double a, double b) { return std::min(a, b); }
double ring(V2 p, V2 c, double r, double width) { return std::abs(length(p - c) - r) - width; }

}  // namespace

void forgeGui(Output& out) {
    // The panel corners are written as PNG; every piece after them is a BMP with a key colour
    // passed to Output::bmp.
    out.png("gui/3366ff_topleft.png", panelCorner(false, false));
    out.png("gui/3366ff_topright.png", panelCorner(true, false));
    out.png("gui/3366ff_bottomleft.png", panelCorner(false, true));
    out.png("gui/3366ff_bottomright.png", panelCorner(true, true));
    // Cap states: 0 for the plain pair, 3 for the red pair and 1 for the pressed red pair.
    out.bmp("gui/buttonleft.bmp", buttonCap(false, 0), kKeyPanelDark);
    out.bmp("gui/buttonright.bmp", buttonCap(true, 0), kKeyPanelDark);
    out.bmp("gui/buttonleftred.bmp", buttonCap(false, 3), kKeyPanelDark);
    out.bmp("gui/buttonrightred.bmp", buttonCap(true, 3), kKeyPanelDark);
    out.bmp("gui/buttonleftreddown.bmp", buttonCap(false, 1), kKeyPanelDark);
    out.bmp("gui/buttonrightreddown.bmp", buttonCap(true, 1), kKeyPanelDark);
    out.bmp("gui/topleftinsert.bmp", insetCorner(false, false), kKeyBlack);
    out.bmp("gui/toprightinsert.bmp", insetCorner(true, false), kKeyBlack);
    out.bmp("gui/bottomleftinsert.bmp", insetCorner(false, true), kKeyBlack);
    out.bmp("gui/bottomrightinsert.bmp", insetCorner(true, true), kKeyBlack);
    out.bmp("gui/bartopleftblack.bmp", barPiece(false, false, kBlack), kKeyBlack);
    out.bmp("gui/bartoprightblack.bmp", barPiece(true, false, kBlack), kKeyBlack);
    out.bmp("gui/barbottomleftblack.bmp", barPiece(false, true, kBlack), kKeyBlack);
    out.bmp("gui/barbottomrightblack.bmp", barPiece(true, true, kBlack), kKeyBlack);
    // These two bottom fillets use the dark panel colour instead of black for their rest.
    out.bmp("gui/barbottomleftblue.bmp", barPiece(false, true, kPanelDark), kKeyBlack);
    out.bmp("gui/barbottomrightblue.bmp", barPiece(true, true, kPanelDark), kKeyBlack);

    // Up and down triangles for list scrolling, both spanning 0.2..0.8 across.
    const Symbol up = [](V2 p) { return sdTriangle(p, {0.5, 0.22}, {0.8, 0.7}, {0.2, 0.7}); };
    const Symbol down = [](V2 p) { return sdTriangle(p, {0.5, 0.78}, {0.2, 0.3}, {0.8, 0.3}); };
    out.bmp("gui/uplistbutton.bmp", buttonSheet(16, 16, up), kKeyBlack);
    out.bmp("gui/downlistbutton.bmp", buttonSheet(16, 16, down), kKeyBlack);

    // HUD icons.
    const Symbol quantum = [](V2 p) {
        double d = 1e9;
        // Three strokes, each shifted 0.05 right and 0.2 down from the last, lead into an
        // arrowhead pointing right.
        for (int i = 0; i < 3; ++i) d = unite(d, sdSegment(p, {0.15 + i * 0.05, 0.3 + i * 0.2}, {0.55 + i * 0.05, 0.3 + i * 0.2}) - 0.035);
        return unite(d, sdTriangle(p, {0.88, 0.5}, {0.62, 0.26}, {0.62, 0.74}));
    };
    const Symbol planet = [](V2 p) {
        const double body = sdCircle(p, {0.5, 0.5}, 0.22);
        const double orbit = std::abs(sdEllipse(p, {0.5, 0.5}, {0.4, 0.13})) - 0.03;
        // The orbit is kept only below the centre line or away from the body, so it seems to pass
        // behind the planet at the top and in front at the bottom.
        return unite(body, (p.y > 0.5 || body > 0.05) ? orbit : 1.0);
    };
    const Symbol transport = [](V2 p) {
        double d = 1e9;
        // Four bars 0.18 apart whose half-length shrinks by 0.03 each (0.25, 0.22, 0.19, 0.16),
        // topped by a dot.
        for (int i = 0; i < 4; ++i) d = unite(d, std::abs(p.y - (0.22 + i * 0.18)) - 0.03 + std::max(0.0, std::abs(p.x - 0.5) - 0.25 + i * 0.03));
        return unite(d, sdCircle(p, {0.5, 0.22}, 0.08));
    };
    const Symbol missions = [](V2 p) {
        std::vector<V2> star;
        for (int i = 0; i < 10; ++i) {
            // Ten points every 36 degrees from straight up, alternating radius 0.38 and 0.16: a
            // five-pointed star.
            const double a = -kPi / 2 + i * kPi / 5, r = i % 2 ? 0.16 : 0.38;
            star.push_back({0.5 + r * std::cos(a), 0.53 + r * std::sin(a)});
        }
        return sdPolygon(star, p);
    };
    const Symbol stats = [](V2 p) {
        double d = 1e9;
        const double heights[] = {0.3, 0.5, 0.4, 0.62};
        // Four bars 0.19 apart, all resting on y = 0.82 and rising to their own heights.
        for (int i = 0; i < 4; ++i) d = unite(d, sdBox(p, {0.22 + i * 0.19, 0.82 - heights[i] / 2}, {0.06, heights[i] / 2}));
        return d;
    };
    const Symbol menu = [](V2 p) {
        double d = 1e9;
        for (int i = 0; i < 3; ++i) d = unite(d, sdBox(p, {0.5, 0.28 + i * 0.22}, {0.3, 0.05}, 0.03));
        return d;
    };
    out.bmp("gui/quantumicon.bmp", buttonSheet(30, 30, quantum), kKeyBlack);
    out.bmp("gui/planeticon.bmp", buttonSheet(30, 30, planet), kKeyBlack);
    out.bmp("gui/transporticon.bmp", buttonSheet(30, 30, transport), kKeyBlack);
    out.bmp("gui/missionsicon.bmp", buttonSheet(30, 30, missions), kKeyBlack);
    out.bmp("gui/statsicon.bmp", buttonSheet(30, 30, stats), kKeyBlack);
    out.bmp("gui/mainmenuicon.bmp", buttonSheet(30, 30, menu), kKeyBlack);
    const Symbol target = [](V2 p) {
        // On the 20 by 32 button the frame spans 1.6 units vertically; scaling y by 0.62 squeezes
        // that to about 0.99, so the crosshair fills the taller button.
        const V2 q{0.5 + (p.x - 0.5) * 1.0, 0.5 + (p.y - 0.5) * 0.62};
        double d = ring(q, {0.5, 0.5}, 0.25, 0.04);
        d = unite(d, sdSegment(q, {0.5, 0.12}, {0.5, 0.36}) - 0.035);
        d = unite(d, sdSegment(q, {0.5, 0.64}, {0.5, 0.88}) - 0.035);
        return unite(d, sdCircle(q, {0.5, 0.5}, 0.06));
    };
    const Symbol cycle = [](V2 p) {
        const double a = std::atan2(p.y - 0.5, p.x - 0.5);
        // Only angles between -2.6 and 2.0 radians keep the ring, leaving a gap at the upper left
        // where the arrowhead sits.
        double d = (a > -2.6 && a < 2.0) ? ring(p, {0.5, 0.5}, 0.27, 0.05) : 1.0;
        return unite(d, sdTriangle(p, {0.2, 0.15}, {0.42, 0.28}, {0.18, 0.42}));
    };
    out.bmp("gui/shipselectarrow.bmp", buttonSheet(20, 32, target), kKeyBlack);
    out.bmp("gui/weaponselectbig.bmp", buttonSheet(22, 24, cycle), kKeyBlack);
    // Check box: the pressed (on) frame carries the tick.
    Image check(80, 20);
    const Symbol tick = [](V2 p) { return unite(sdSegment(p, {0.22, 0.52}, {0.42, 0.72}), sdSegment(p, {0.42, 0.72}, {0.8, 0.26})) - 0.07; };
    // Four 20-pixel frames in stateFace's order; only the pressed frame, index 1, gets the tick.
    for (int s = 0; s < 4; ++s) paintButtonFace(check, s * 20, 20, 20, s, s == 1 ? tick : Symbol());
    out.bmp("checkbutton5.bmp", check, kKeyBlack);
}

}  // namespace forge
