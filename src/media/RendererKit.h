#pragma once

#include <set>
#include <string>

#include "media/Kit.h"
#include "media/Letterbox.h"
#include "media/PadState.h"
#include "media/PictureCache.h"
#include "media/PressLatch.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace vantrell {

// What both backends share: every frame is drawn into an 800 x 600 target texture on an
// SDL renderer, so frames persist between presents, screenshots read real pixels and the
// real window only scales the target into place. Folders and picture decoding live here too.
class RendererKit : public Kit {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;
    static constexpr size_t kMaxQueuedKeyPresses = 1024;

    ~RendererKit() override;

    void resetView() override;
    bool saveScreenshot(const std::string& path) override;
    std::string executableFolder() override;
    std::string userDataFolder() override;
    bool createFolder(const std::string& path) override;
    std::vector<std::string> listFiles(const std::string& folder, const std::string& pattern) override;
    std::unique_ptr<KitImage> loadImage(const std::string& path) override;
    std::unique_ptr<KitImage> loadImageKeyed(const std::string& path, uint8_t keyR, uint8_t keyG,
                                             uint8_t keyB) override;
    bool loadPixels(const std::string& path, std::vector<uint32_t>& pixels, int& width, int& height) override;
    void decodeAhead(const std::vector<std::string>& paths) override;
    void fillRect(double x1, double y1, double x2, double y2, const KitColour& colour) override;
    void drawLine(double x1, double y1, double x2, double y2, const KitColour& colour) override;
    void drawPoint(double x, double y, const KitColour& colour) override;
    void blit(KitImage& image, const KitRect& source, int x, int y, bool blend) override;
    void blitRotated(KitImage& image, const KitRect& source, double x, double y, double angle, double zoom,
                     double alpha) override;
    std::unique_ptr<KitImage> copyFrame(double brightness) override;

    bool keyPressedSinceFrame(int kitKey) const override { return keyLatch_.pressed(kitKey); }
    bool mouseButtonPressedSinceFrame(int button) const override { return buttonLatch_.pressed(button); }
    bool joystickButtonPressedSinceFrame(int button) const override { return pad_.pressedSinceFrame(button); }
    void forgetFrameEvents() override;
    KitRect frameBox() const override { return KitRect{box_.x(), box_.y(), box_.width(), box_.height()}; }
    std::vector<KitKeyPress> takeKeyPresses() override;
    bool joystickPresent() const override { return pad_.present(); }
    void joystickAxes(int& x, int& y) const override;
    bool joystickButton(int button) const override { return pad_.button(button); }
    int joystickAxis(int axis) const override { return pad_.axis(axis); }
    std::string joystickName() const override { return pad_.name(); }

    // Input comes in here, one piece at a time in the order it came, from the system's events
    // on the real window and from a script on either kit: one path into the game, so a script
    // or a recording drives the real window exactly as it drives the headless one.
    void setKey(int kitKey, bool down);
    // One repeat of a held key, as the system sends while a key stays down; nothing for a
    // key that is up.
    void repeatKey(int kitKey);
    void setMouseButton(int button, bool down);
    // The pointer on a frame point (800 x 600 pixels).
    void setPointer(int frameX, int frameY);
    // The pointer on a point of the window, in window points: each backend maps it through
    // its own window's letterbox onto the frame.
    virtual void setMousePosition(int x, int y) = 0;
    void addWheel(int amount);
    void loseFocus();
    void gainFocus();
    // The game pad by the same path, from a controller or a script: plugged in under a name
    // (as PadState shows it), pulled out, a button, an axis from -1000 to 1000 before the
    // dead zone. Buttons and axes of a pad that is not plugged in are ignored, and only what
    // changes the game's reading is heard.
    void plugPad(const std::string& name);
    void unplugPad();
    void setPadButton(int button, bool down);
    void setPadAxis(int axis, int value);
    void setInputListener(KitInputListener* listener) override { listener_ = listener; }

    bool keyDown(int kitKey) const override { return keys_.count(kitKey) != 0; }
    bool mouseButtonDown(int button) const override { return button >= 0 && button < 2 && buttons_[button]; }
    void mousePosition(int& x, int& y) const override;
    int takeWheel() override;
    bool windowFocusLost() override;

    // The colour of one pixel of the frame as drawn so far, packed 0xRRGGBB (for tests).
    uint32_t readPixel(int x, int y);

protected:
    // Makes the 800 x 600 target on the given renderer; false when that fails.
    bool attachRenderer(SDL_Renderer* renderer);
    // Frees the target and forgets the renderer; the backend destroys the renderer after.
    void detachRenderer();
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Texture* target() const { return target_; }
    // Tells the listener of a change the window went through on its own.
    void hear(const KitInput& input) {
        if (listener_) listener_->heard(input);
    }
    // Where the 800 x 600 frame sits in an output of that many pixels, scaled as large as
    // it fits with its shape kept: both backends map the pointer through it.
    void letterboxInto(int outputWidth, int outputHeight) { box_ = Letterbox(kWidth, kHeight, outputWidth, outputHeight); }
    const Letterbox& letterbox() const { return box_; }

private:
    // Every key press is queued the same way, repeats included, for typing.
    void queueKeyPress(int kitKey);
    bool shiftHeld() const;

    // Every picture decoded, kept for the next screen that asks for it.
    PictureCache pictures_;
    // The decoded picture, or nullptr after reporting why not.
    SDL_Surface* decode(const std::string& path);
    // The same through the cache of decoded pictures: the kept picture, or one the cache
    // would not keep, which is also put in unkept for the caller to free.
    SDL_Surface* decodeKept(const std::string& path, SDL_Surface*& unkept);
    uint32_t textureFormatFor(const SDL_Surface& surface) const;
    // Takes a decoded picture and answers it in its texture's format.
    SDL_Surface* readyForTextures(SDL_Surface* decoded) const;
    std::unique_ptr<KitImage> loadSurface(const std::string& path, bool keyed, uint8_t r, uint8_t g, uint8_t b);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    Letterbox box_{kWidth, kHeight, kWidth, kHeight};
    PressLatch keyLatch_;
    std::vector<KitKeyPress> keyPresses_;
    PressLatch buttonLatch_;
    PadState pad_;
    KitInputListener* listener_ = nullptr;
    std::set<int> keys_;
    bool buttons_[2] = {false, false};
    int pointerX_ = 0;
    int pointerY_ = 0;
    int wheel_ = 0;
    bool focusLost_ = false;
};

}  // namespace vantrell
