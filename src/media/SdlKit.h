#pragma once

#include <memory>
#include <string>
#include <vector>

#include "media/GamePad.h"
#include "media/MixLimiter.h"
#include "media/RendererKit.h"
#include "media/UnmanagedWindow.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;
union SDL_Event;

namespace vantrell {

// The real kit: an OpenGL-backed resizable window or desktop full screen (Alt+Enter
// switches) that shows the 800 x 600 frame letterboxed, SDL_mixer sound with one channel per sample (mixed in
// floating point and limited below full scale, true peaks included, as the last stage before
// the device: the mixer runs at the device's rate and channels, so nothing after the limiter
// but a change of sample format, which only clamps, touches the sound), keyboard, mouse and
// the first connected game controller.
class SdlKit : public RendererKit {
public:
    SdlKit();
    ~SdlKit() override;

    bool acceleratedAvailable() override;
    bool createWindow(int width, int height, int depth, bool windowed, const std::string& title) override;
    void present() override;
    bool isClosing() const override { return closing_; }
    void requestClose() override { closing_ = true; }
    void messageBox(const std::string& title, const std::string& text) override;
    bool fullscreen() const override { return fullscreen_; }
    void setFullscreen(bool on) override;
    void setWindowSize(int width, int height) override;
    void windowSize(int& width, int& height) const override;

    bool audioAvailable() override;
    std::unique_ptr<KitSample> loadSample(const std::string& path, bool loop) override;
    void pauseSound(bool paused) override;

    void setMousePosition(int x, int y) override;
    int showSystemCursor(bool show) override;
    void warpMouse(int x, int y) override;
    double millis() override;

    // A replay shows a recorded session: from now on the player's own keys, pointer, focus
    // and pad reach the viewer (as the kit keys pressed, for takeWithheldPresses) and never
    // the game, which takes only the recording's input (a pad plugged in is let go).
    void withholdInput();
    std::vector<int> takeWithheldPresses();
    // Shows only every nth frame, for fast-forward; 1 shows them all.
    void presentEvery(int frames) { presentEvery_ = frames < 1 ? 1 : frames; }

private:
    void handleEvents();
    void handleWithheld(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& key);
    void handleWindowEvent(const SDL_WindowEvent& window);
    // Takes the window as it is now, with the window itself as the render target: the
    // drawable size, the whole of it as the viewport, and the letterbox in it.
    void followWindowSize(SDL_Renderer* renderer);
    // Window points to drawable pixels: they differ on high-density displays.
    double drawableScaleX() const;
    double drawableScaleY() const;

    SDL_Window* window_ = nullptr;
    bool closing_ = false;
    bool fullscreen_ = false;
    bool audioOpen_ = false;
    bool audioTried_ = false;
    int audioRate_ = 44100;
    int audioChannels_ = 2;
    std::unique_ptr<MixLimiter> limiter_;
    // Set when no window manager places the window: the kit switches modes by hand.
    std::unique_ptr<UnmanagedWindow> unmanaged_;
    int nextChannel_ = 0;
    int cursorCounter_ = 0;
    // The window's drawable pixels at the last present.
    int outputWidth_ = kWidth;
    int outputHeight_ = kHeight;
    bool withheld_ = false;
    std::vector<int> withheldPresses_;
    int presentEvery_ = 1;
    int presentCount_ = 0;
    GamePad pad_{*this};
};

}  // namespace vantrell
