#pragma once

#include <set>
#include <string>
#include <vector>

#include "media/RendererKit.h"

struct SDL_Surface;

namespace vantrell {

// What a headless sample was asked to do, for tests and the harness to read.
struct SampleRecord {
    std::string path;
    bool loop = false;
    int plays = 0;      // play() calls that started it
    int volume = 100;   // last volume set
    int pan = 0;        // last pan set
    bool playing = false;
};

// The kit without a display or an audio device: software rendering into an off-screen
// 800 x 600 surface, a clock that advances by a fixed step at each present, input fed by
// the caller (a script or a test), and samples that only record what they were asked.
// A playing sample stays playing for its WAV's length on the fixed clock (looped ones
// until stopped). A game pad is plugged in, pressed and pulled out through the input path
// both kits share (a script's pad lines). Full screen is only a flag here, switched by
// Alt+Enter like the real window's.
class HeadlessKit : public RendererKit {
public:
    explicit HeadlessKit(double stepMs = 1000.0 / 60.0);
    ~HeadlessKit() override;

    bool acceleratedAvailable() override { return accelerated_; }
    bool createWindow(int width, int height, int depth, bool windowed, const std::string& title) override;
    void present() override;
    bool isClosing() const override { return closing_; }
    void requestClose() override { closing_ = true; }
    void messageBox(const std::string& title, const std::string& text) override;
    bool fullscreen() const override { return fullscreen_; }
    void setFullscreen(bool on) override { fullscreen_ = on; }
    // The window stands in as an output of this size, the frame letterboxed in it as on the
    // real window: the pointer is placed in window pixels and mapped through the letterbox.
    void setWindowSize(int width, int height) override;
    void windowSize(int& width, int& height) const override {
        width = windowWidth_;
        height = windowHeight_;
    }

    bool audioAvailable() override { return true; }
    std::unique_ptr<KitSample> loadSample(const std::string& path, bool loop) override;
    void pauseSound(bool paused) override { soundPaused_ = paused; }
    bool soundPaused() const { return soundPaused_; }

    int showSystemCursor(bool show) override { return cursorCounter_ += show ? 1 : -1; }
    void warpMouse(int x, int y) override;
    double millis() override { return clockMs_; }

    // Plays a machine without OpenGL acceleration, for the start-up refusal.
    void withoutAcceleration() { accelerated_ = false; }

    // In window pixels: a window of the frame's own size passes the pointer through as it
    // is, even off the frame, as scripts have always placed it; a resized one maps it as the
    // real window does.
    void setMousePosition(int x, int y) override;
    void advanceClock(double ms) { clockMs_ += ms; }
    double stepMs() const { return stepMs_; }

    // Every sample loaded so far, in load order.
    const std::vector<SampleRecord*>& samples() const { return sampleRecords_; }
    const std::vector<std::string>& messageBoxes() const { return messageBoxes_; }

private:
    friend class HeadlessSample;
    void forget(SampleRecord* record);

    SDL_Surface* surface_ = nullptr;
    bool accelerated_ = true;
    double stepMs_;
    double clockMs_ = 0.0;
    bool closing_ = false;
    bool soundPaused_ = false;
    bool fullscreen_ = false;
    int windowWidth_ = kWidth;
    int windowHeight_ = kHeight;
    int cursorCounter_ = 0;
    std::vector<SampleRecord*> sampleRecords_;
    std::vector<std::string> messageBoxes_;
};

}  // namespace vantrell
