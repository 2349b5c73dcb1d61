#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "media/KitInput.h"

namespace vantrell {

// A rectangle in picture pixels: left, top, width, height.
struct KitRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// Colour as the kit takes it: components and alpha in 0..1.
struct KitColour {
    double r = 1.0;
    double g = 1.0;
    double b = 1.0;
    double a = 1.0;
};

// One key going down as the system reported it (a held key's repeats included), with
// whether Shift was held at that moment.
struct KitKeyPress {
    int kitKey = -1;
    bool shift = false;
};

// One decoded picture held by the kit (a texture on the real window).
class KitImage {
public:
    virtual ~KitImage() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void setLinearFilter(bool linear) = 0;
    // Glow adds the picture's light onto what is below (source alpha, destination alpha);
    // off is ordinary alpha blending.
    virtual void setGlow(bool glow) = 0;
    // Multiplies every pixel drawn from this picture; fonts use it for their colour and fade.
    virtual void setTint(const KitColour& tint) = 0;
};

// One loaded WAV sample. A looping sample swells in from silence when it starts and fades
// out over a few tens of milliseconds when stopped (it no longer counts as playing), so a
// loop never clicks; a one-shot starts and stops at once.
class KitSample {
public:
    virtual ~KitSample() = default;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void setVolume(int volume) = 0;  // 0..100
    virtual void setPan(int pan) = 0;        // -100 (left) .. 100 (right)
    virtual bool isPlaying() const = 0;
};

// Everything the game asks of the platform: window, drawing, sound, input, clock and folders.
// Nothing outside the media layer talks to SDL; it talks to this.
//
// Coordinates are window pixels (800 x 600 logical), origin top-left, y down, with one
// convention kept from the drawing layer's arithmetic: primitive operations (fill, line,
// point) take x one pixel to the right of the pixel they touch, so a fill between kit
// corners (1, 0) and (801, 600) covers the whole window. Blits take plain pixel positions.
// Rotation angles are degrees, positive counter-clockwise on screen, like headings.
class Kit {
public:
    virtual ~Kit() = default;

    // Window.
    virtual bool acceleratedAvailable() = 0;
    virtual bool createWindow(int width, int height, int depth, bool windowed, const std::string& title) = 0;
    virtual void resetView() = 0;
    // Swaps buffers and handles pending window messages and input events.
    virtual void present() = 0;
    virtual bool isClosing() const = 0;
    // Whether the window lost the input focus since the previous call; reading resets it.
    virtual bool windowFocusLost() = 0;
    virtual void requestClose() = 0;
    virtual void messageBox(const std::string& title, const std::string& text) = 0;
    // Writes the frame as drawn so far (call before present) as an 800 x 600 PNG.
    virtual bool saveScreenshot(const std::string& path) = 0;
    // Desktop full screen or a resizable window; either way the frame is shown letterboxed.
    // Alt+Enter switches between them inside the kit; the game reads the result here.
    virtual bool fullscreen() const = 0;
    virtual void setFullscreen(bool on) = 0;
    // A windowed window's size in window points (a full screen one keeps the screen's).
    virtual void setWindowSize(int width, int height) = 0;
    // The window's size in window points, and where the frame sits in it, letterboxed after
    // the last present (in the window's drawable pixels, which are the points unless the
    // display is high-density).
    virtual void windowSize(int& width, int& height) const = 0;
    virtual KitRect frameBox() const = 0;

    // Folders. Paths use '/'; folder answers end with '/'.
    virtual std::string executableFolder() = 0;
    virtual std::string userDataFolder() = 0;
    virtual bool createFolder(const std::string& path) = 0;
    // File names (not paths) in a folder whose names match a '*'-wildcard pattern, sorted.
    virtual std::vector<std::string> listFiles(const std::string& folder, const std::string& pattern) = 0;

    // Pictures and primitives.
    virtual std::unique_ptr<KitImage> loadImage(const std::string& path) = 0;
    // Pixels of exactly the key colour become transparent.
    virtual std::unique_ptr<KitImage> loadImageKeyed(const std::string& path, uint8_t keyR, uint8_t keyG,
                                                     uint8_t keyB) = 0;
    // Decodes a picture file into memory as 0xAARRGGBB pixels, row by row (collision masks).
    virtual bool loadPixels(const std::string& path, std::vector<uint32_t>& pixels, int& width,
                            int& height) = 0;
    // Decodes pictures now that screens will load later, so their first frame does not wait
    // for the files; a kit that keeps nothing decoded ignores it.
    virtual void decodeAhead(const std::vector<std::string>& paths) { (void)paths; }
    virtual void fillRect(double x1, double y1, double x2, double y2, const KitColour& colour) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2, const KitColour& colour) = 0;
    virtual void drawPoint(double x, double y, const KitColour& colour) = 0;
    virtual void blit(KitImage& image, const KitRect& source, int x, int y, bool blend) = 0;
    // Draws source with its top-left at (x, y), rotated about its centre, scaled about its centre.
    virtual void blitRotated(KitImage& image, const KitRect& source, double x, double y, double angle,
                             double zoom, double alpha) = 0;
    // A picture of the frame as drawn so far, every colour scaled by brightness (0..1);
    // nullptr when there is nothing to copy.
    virtual std::unique_ptr<KitImage> copyFrame(double brightness) = 0;

    // Sound. A sample that fails to load is still returned and simply stays silent.
    virtual bool audioAvailable() = 0;
    virtual std::unique_ptr<KitSample> loadSample(const std::string& path, bool loop) = 0;
    // Holds every playing sample where it is, or lets them all go on from there.
    virtual void pauseSound(bool paused) = 0;

    // Input. Key identifiers are the kit's physical key numbers (see InputManager's table).
    virtual bool keyDown(int kitKey) const = 0;
    virtual bool mouseButtonDown(int button) const = 0;  // 0 left, 1 right
    // Whether the key or button went down since forgetFrameEvents, even when it is up again:
    // a tap shorter than a frame still counts.
    virtual bool keyPressedSinceFrame(int kitKey) const = 0;
    virtual bool mouseButtonPressedSinceFrame(int button) const = 0;
    virtual bool joystickButtonPressedSinceFrame(int button) const = 0;
    // The input poll has taken this frame's presses.
    virtual void forgetFrameEvents() = 0;
    // Every key press since the last call, in the order they came, key repeats included:
    // what typing reads, so no keystroke is lost between two frames. Reading empties it.
    virtual std::vector<KitKeyPress> takeKeyPresses() = 0;
    virtual void mousePosition(int& x, int& y) const = 0;
    // Wheel movement since the previous call (positive is up); reading resets it.
    virtual int takeWheel() = 0;
    // Show/hide calls are counted; the answer is the counter after the call (below 0: hidden).
    virtual int showSystemCursor(bool show) = 0;
    virtual bool joystickPresent() const = 0;
    // Two axes in -1000..1000, 0 at rest; negative x turns left, negative y is forward.
    virtual void joystickAxes(int& x, int& y) const = 0;
    // Buttons and axes as numbered in media/PadButtons.h; axes in -1000..1000.
    virtual bool joystickButton(int button) const = 0;
    virtual int joystickAxis(int axis) const = 0;
    virtual std::string joystickName() const = 0;
    // Puts the pointer on a frame point (the game pad steers it).
    virtual void warpMouse(int x, int y) = 0;
    // Who hears each piece of input as the kit takes it (nullptr: nobody).
    virtual void setInputListener(KitInputListener* listener) = 0;

    // Time: milliseconds with sub-millisecond resolution.
    virtual double millis() = 0;

    // Where the kit tells of a picture or sound file it could not load, once per file; the
    // game goes on without it (a missing picture draws nothing, a sound stays silent).
    using LoadProblemHandler = std::function<void(const std::string& path, const std::string& problem)>;
    void setLoadProblemHandler(LoadProblemHandler handler) {
        loadProblemHandler_ = std::move(handler);
        reportedFiles_.clear();
    }

protected:
    void reportLoadProblem(const std::string& path, const std::string& problem) {
        if (loadProblemHandler_ && reportedFiles_.insert(path).second) loadProblemHandler_(path, problem);
    }

private:
    LoadProblemHandler loadProblemHandler_;
    std::set<std::string> reportedFiles_;
};

}  // namespace vantrell
