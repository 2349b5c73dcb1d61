#include "media/SdlKit.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace vantrell {

namespace {

constexpr int kDeadZone = 150;

// A sample on its own mixer channel, so "is playing" and volume belong to that sample.
class MixerSample : public KitSample {
public:
    MixerSample(Mix_Chunk* chunk, int channel, bool loop) : chunk_(chunk), channel_(channel), loop_(loop) {}
    ~MixerSample() override {
        if (chunk_) {
            Mix_HaltChannel(channel_);
            Mix_FreeChunk(chunk_);
        }
    }

    void play() override {
        if (chunk_ && !isPlaying()) Mix_PlayChannel(channel_, chunk_, loop_ ? -1 : 0);
    }
    void stop() override {
        if (chunk_) Mix_HaltChannel(channel_);
    }
    void setVolume(int volume) override {
        if (chunk_) Mix_Volume(channel_, std::clamp(volume, 0, 100) * MIX_MAX_VOLUME / 100);
    }
    void setPan(int pan) override {
        if (!chunk_) return;
        pan = std::clamp(pan, -100, 100);
        const int left = pan > 0 ? 255 * (100 - pan) / 100 : 255;
        const int right = pan < 0 ? 255 * (100 + pan) / 100 : 255;
        Mix_SetPanning(channel_, static_cast<Uint8>(left), static_cast<Uint8>(right));
    }
    bool isPlaying() const override { return chunk_ && Mix_Playing(channel_) != 0; }

private:
    Mix_Chunk* chunk_;
    int channel_;
    bool loop_;
};

// Answers for a sample that could not be loaded or has no device to play on.
class SilentSample : public KitSample {
public:
    void play() override {}
    void stop() override {}
    void setVolume(int) override {}
    void setPan(int) override {}
    bool isPlaying() const override { return false; }
};

}  // namespace

SdlKit::SdlKit() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_GAMECONTROLLER);
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlKit::~SdlKit() {
    SDL_Renderer* r = renderer();
    detachRenderer();
    if (r) SDL_DestroyRenderer(r);
    if (window_) SDL_DestroyWindow(window_);
    if (controller_) SDL_GameControllerClose(controller_);
    if (audioOpen_) Mix_CloseAudio();
    IMG_Quit();
    SDL_Quit();
}

bool SdlKit::acceleratedAvailable() {
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 8, 8, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) return false;
    SDL_Renderer* r = SDL_CreateRenderer(probe, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    const bool ok = r != nullptr;
    if (r) SDL_DestroyRenderer(r);
    SDL_DestroyWindow(probe);
    return ok;
}

bool SdlKit::createWindow(int width, int height, int, bool windowed, const std::string& title) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) return false;
    SDL_Renderer* r = SDL_CreateRenderer(window_, -1,
                                         SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                             SDL_RENDERER_TARGETTEXTURE);
    if (!r || !attachRenderer(r)) return false;
    updateLetterbox();
    openController();
    return true;
}

void SdlKit::updateLetterbox() {
    int w = kWidth;
    int h = kHeight;
    SDL_GetRendererOutputSize(renderer(), &w, &h);
    const double scale = std::min(static_cast<double>(w) / kWidth, static_cast<double>(h) / kHeight);
    boxW_ = static_cast<int>(kWidth * scale);
    boxH_ = static_cast<int>(kHeight * scale);
    boxX_ = (w - boxW_) / 2;
    boxY_ = (h - boxH_) / 2;
}

void SdlKit::present() {
    SDL_Renderer* r = renderer();
    if (!r) return;
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    const SDL_Rect box{boxX_, boxY_, boxW_, boxH_};
    SDL_SetTextureBlendMode(target(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(r, target(), nullptr, &box);
    SDL_RenderPresent(r);
    SDL_SetRenderTarget(r, target());
    handleEvents();
}

void SdlKit::handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                closing_ = true;
                break;
            case SDL_MOUSEWHEEL:
                wheel_ += event.wheel.y;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateLetterbox();
                break;
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED:
                openController();
                break;
            default:
                break;
        }
    }
}

void SdlKit::openController() {
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return;
    if (controller_) SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
        if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
    }
}

void SdlKit::messageBox(const std::string& title, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window_);
}

bool SdlKit::audioAvailable() {
    if (!audioTried_) {
        audioTried_ = true;
        audioOpen_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }
    return audioOpen_;
}

std::unique_ptr<KitSample> SdlKit::loadSample(const std::string& path, bool loop) {
    if (!audioAvailable()) return std::make_unique<SilentSample>();
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        reportLoadProblem(path, std::string("is not a sound that can be played: ") + Mix_GetError());
        return std::make_unique<SilentSample>();
    }
    const int channel = nextChannel_++;
    if (Mix_AllocateChannels(-1) <= channel) Mix_AllocateChannels(channel + 16);
    return std::make_unique<MixerSample>(chunk, channel, loop);
}

bool SdlKit::keyDown(int kitKey) const {
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    return kitKey >= 0 && kitKey < count && state[kitKey] != 0;
}

bool SdlKit::mouseButtonDown(int button) const {
    const Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
    return (buttons & SDL_BUTTON(button == 0 ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT)) != 0;
}

void SdlKit::mousePosition(int& x, int& y) const {
    int wx = 0;
    int wy = 0;
    SDL_GetMouseState(&wx, &wy);
    // Window points to drawable pixels (they differ on high-density displays), then into the frame.
    int windowW = 1;
    int windowH = 1;
    int drawW = 1;
    int drawH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer(), &drawW, &drawH);
    const double px = static_cast<double>(wx) * drawW / std::max(windowW, 1);
    const double py = static_cast<double>(wy) * drawH / std::max(windowH, 1);
    x = std::clamp(static_cast<int>((px - boxX_) * kWidth / std::max(boxW_, 1)), 0, kWidth - 1);
    y = std::clamp(static_cast<int>((py - boxY_) * kHeight / std::max(boxH_, 1)), 0, kHeight - 1);
}

int SdlKit::takeWheel() {
    const int wheel = wheel_;
    wheel_ = 0;
    return wheel;
}

int SdlKit::showSystemCursor(bool show) {
    cursorCounter_ += show ? 1 : -1;
    SDL_ShowCursor(cursorCounter_ >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return cursorCounter_;
}

void SdlKit::joystickAxes(int& x, int& y) const {
    if (!controller_) return;
    // Sticks never rest exactly at the centre; a small dead zone reads as the 0 the pilot expects.
    auto axis = [this](SDL_GameControllerAxis which) {
        const int value = SDL_GameControllerGetAxis(controller_, which) * 1000 / 32767;
        return std::abs(value) < kDeadZone ? 0 : value;
    };
    x = axis(SDL_CONTROLLER_AXIS_LEFTX);
    y = axis(SDL_CONTROLLER_AXIS_LEFTY);
}

bool SdlKit::joystickButton(int button) const {
    return controller_ &&
           SDL_GameControllerGetButton(controller_, static_cast<SDL_GameControllerButton>(button)) != 0;
}

double SdlKit::millis() {
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace vantrell
