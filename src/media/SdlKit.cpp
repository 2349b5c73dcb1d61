#include "media/SdlKit.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "media/UnmanagedWindow.h"
#include "media/VoiceGain.h"

namespace vantrell {

namespace {

// How long a stopped loop takes to fade out before its channel is halted.
constexpr int kLoopFadeOutMs = static_cast<int>(VoiceGain::kGlideSeconds * 1000) + 70;

void SDLCALL applyVoiceGain(int, void* stream, int len, void* gain) {
    auto* voice = static_cast<VoiceGain*>(gain);
    voice->apply(static_cast<float*>(stream), len / static_cast<int>(sizeof(float)) / voice->channels());
}

void SDLCALL limitMix(void* limiter, Uint8* stream, int len) {
    auto* stage = static_cast<MixLimiter*>(limiter);
    stage->process(reinterpret_cast<float*>(stream),
                   len / static_cast<int>(sizeof(float)) / stage->channels());
}

// A sample on its own mixer channel, so "is playing" and volume belong to that sample. Its
// loudness is applied by its VoiceGain as the mixer pulls it, which keeps loops from
// clicking when they start or stop.
class MixerSample : public KitSample {
public:
    MixerSample(Mix_Chunk* chunk, int channel, bool loop, int rate, int channels)
        : chunk_(chunk), channel_(channel), loop_(loop), gain_(std::make_unique<VoiceGain>(rate, channels)) {
        Mix_Volume(channel_, MIX_MAX_VOLUME);
    }
    ~MixerSample() override {
        if (chunk_) {
            Mix_HaltChannel(channel_);  // also removes the gain effect
            Mix_FreeChunk(chunk_);
        }
    }

    void play() override {
        if (!chunk_) return;
        if (Mix_Playing(channel_)) {
            // A loop asked back while it fades out swells again instead of being cut.
            if (gain_->fadingOut()) {
                Mix_ExpireChannel(channel_, 0);
                gain_->cancelFadeOut();
            }
            return;
        }
        // The mixer drops a channel's effects when it stops playing, so each start adds it.
        gain_->start(loop_);
        Mix_RegisterEffect(channel_, applyVoiceGain, nullptr, gain_.get());
        if (Mix_PlayChannel(channel_, chunk_, loop_ ? -1 : 0) < 0)
            Mix_UnregisterEffect(channel_, applyVoiceGain);
    }
    void stop() override {
        if (!chunk_ || !Mix_Playing(channel_)) return;
        if (!loop_) {
            Mix_HaltChannel(channel_);
        } else if (!gain_->fadingOut()) {
            gain_->fadeOut();
            Mix_ExpireChannel(channel_, kLoopFadeOutMs);
        }
    }
    void setVolume(int volume) override { gain_->setVolume(std::clamp(volume, 0, 100) / 100.0f); }
    void setPan(int pan) override {
        if (!chunk_) return;
        pan = std::clamp(pan, -100, 100);
        const int left = pan > 0 ? 255 * (100 - pan) / 100 : 255;
        const int right = pan < 0 ? 255 * (100 + pan) / 100 : 255;
        Mix_SetPanning(channel_, static_cast<Uint8>(left), static_cast<Uint8>(right));
    }
    bool isPlaying() const override { return chunk_ && Mix_Playing(channel_) != 0 && !gain_->fadingOut(); }

private:
    Mix_Chunk* chunk_;
    int channel_;
    bool loop_;
    std::unique_ptr<VoiceGain> gain_;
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
    pad_.letGo();
    if (audioOpen_) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
    }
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
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (!windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    fullscreen_ = !windowed;
    window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) return false;
    SDL_Renderer* r = SDL_CreateRenderer(window_, -1,
                                         SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                             SDL_RENDERER_TARGETTEXTURE);
    if (!r) return false;
    followWindowSize(r);
    if (!attachRenderer(r)) return false;
    SDL_SetWindowMinimumSize(window_, kWidth / 4, kHeight / 4);
    unmanaged_ = UnmanagedWindow::ifUnmanaged(window_, width, height);
    if (unmanaged_ && fullscreen_) unmanaged_->coverDisplay();
    pad_.open();
    return true;
}

void SdlKit::setFullscreen(bool on) {
    if (!window_ || on == fullscreen_) return;
    if (!unmanaged_) {
        if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
    } else if (on) {
        unmanaged_->coverDisplay();
    } else {
        unmanaged_->restoreWindowed();
    }
    fullscreen_ = on;
}

void SdlKit::setWindowSize(int width, int height) {
    if (window_ && !fullscreen_) SDL_SetWindowSize(window_, width, height);
}

void SdlKit::windowSize(int& width, int& height) const {
    width = kWidth;
    height = kHeight;
    if (window_) SDL_GetWindowSize(window_, &width, &height);
}

// Asked only while the window is the render target: with the frame's texture as the target
// the renderer answers the texture's size, which left a resized window's picture unscaled in
// its corner. The viewport is set afresh too, since the renderer may not have seen the
// window's new size yet (a mode switch without a window manager).
void SdlKit::followWindowSize(SDL_Renderer* r) {
    int w = kWidth;
    int h = kHeight;
    if (SDL_GetRendererOutputSize(r, &w, &h) != 0 || w < 1 || h < 1) return;
    outputWidth_ = w;
    outputHeight_ = h;
    SDL_RenderSetViewport(r, nullptr);
    letterboxInto(w, h);
}

void SdlKit::present() {
    SDL_Renderer* r = renderer();
    if (!r) return;
    if (++presentCount_ % presentEvery_ != 0) {
        handleEvents();
        return;
    }
    SDL_SetRenderTarget(r, nullptr);
    followWindowSize(r);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    const KitRect frame = frameBox();
    const SDL_Rect box{frame.x, frame.y, frame.w, frame.h};
    SDL_SetTextureBlendMode(target(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(r, target(), nullptr, &box);
    SDL_RenderPresent(r);
    SDL_SetRenderTarget(r, target());
    handleEvents();
}

// Every input event goes through the kit's one input path, in the order it came; a click
// first puts the pointer where it was made.
void SdlKit::handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (withheld_) {
            handleWithheld(event);
            continue;
        }
        switch (event.type) {
            case SDL_QUIT:
                closing_ = true;
                break;
            case SDL_MOUSEWHEEL:
                addWheel(event.wheel.y);
                break;
            case SDL_WINDOWEVENT:
                handleWindowEvent(event.window);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                handleKey(event.key);
                break;
            case SDL_MOUSEMOTION:
                setMousePosition(event.motion.x, event.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                setMousePosition(event.button.x, event.button.y);
                if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT)
                    setMouseButton(event.button.button == SDL_BUTTON_LEFT ? 0 : 1, event.type == SDL_MOUSEBUTTONDOWN);
                break;
            default:
                pad_.handleEvent(event);
                break;
        }
    }
    if (!withheld_) pad_.followAxes();
}

void SdlKit::withholdInput() {
    withheld_ = true;
    pad_.close();
}

void SdlKit::handleWithheld(const SDL_Event& event) {
    if (event.type == SDL_QUIT) closing_ = true;
    if (event.type == SDL_KEYDOWN && !event.key.repeat) withheldPresses_.push_back(event.key.keysym.scancode);
}

std::vector<int> SdlKit::takeWithheldPresses() {
    std::vector<int> taken;
    taken.swap(withheldPresses_);
    return taken;
}

void SdlKit::handleWindowEvent(const SDL_WindowEvent& window) {
    if (window.event == SDL_WINDOWEVENT_FOCUS_LOST) loseFocus();
    if (window.event == SDL_WINDOWEVENT_FOCUS_GAINED) gainFocus();
    if (window.event == SDL_WINDOWEVENT_SIZE_CHANGED) hear(KitInput{KitInput::Kind::WindowSize, window.data1, window.data2});
}

void SdlKit::pauseSound(bool paused) {
    if (!audioOpen_) return;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

void SdlKit::handleKey(const SDL_KeyboardEvent& key) {
    if (key.type == SDL_KEYDOWN && key.repeat) {
        repeatKey(key.keysym.scancode);
    } else {
        setKey(key.keysym.scancode, key.type == SDL_KEYDOWN);
    }
}

void SdlKit::messageBox(const std::string& title, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window_);
}

bool SdlKit::audioAvailable() {
    if (!audioTried_) {
        audioTried_ = true;
        // Voices are mixed in floating point, where a busy battle can sum past full scale
        // without clipping; the limiter then brings the mix under the ceiling.
        audioOpen_ =
            SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) == 0;
        Uint16 format = 0;
        if (audioOpen_ &&
            (Mix_QuerySpec(&audioRate_, &format, &audioChannels_) == 0 || format != AUDIO_F32SYS)) {
            Mix_CloseAudio();
            audioOpen_ = false;
        }
        if (audioOpen_) {
            limiter_ =
                std::make_unique<MixLimiter>(audioChannels_, audioRate_ * 3 / 2000, audioRate_ * 3 / 20);
            Mix_SetPostMix(limitMix, limiter_.get());
        }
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
    return std::make_unique<MixerSample>(chunk, channel, loop, audioRate_, audioChannels_);
}

double SdlKit::drawableScaleX() const {
    int windowW = 1;
    SDL_GetWindowSize(window_, &windowW, nullptr);
    return static_cast<double>(outputWidth_) / std::max(windowW, 1);
}

double SdlKit::drawableScaleY() const {
    int windowH = 1;
    SDL_GetWindowSize(window_, nullptr, &windowH);
    return static_cast<double>(outputHeight_) / std::max(windowH, 1);
}

void SdlKit::setMousePosition(int x, int y) {
    int frameX = 0;
    int frameY = 0;
    // The middle of the window point under the pointer, in drawable pixels.
    letterbox().toFrame((x + 0.5) * drawableScaleX(), (y + 0.5) * drawableScaleY(), frameX, frameY);
    setPointer(frameX, frameY);
}

// The pointer is where it was put at once; the motion event the system sends after says
// the same again.
void SdlKit::warpMouse(int x, int y) {
    if (!window_) return;
    const KitRect frame = frameBox();
    const double px = frame.x + (x + 0.5) * frame.w / kWidth;
    const double py = frame.y + (y + 0.5) * frame.h / kHeight;
    const int wx = static_cast<int>(px / drawableScaleX());
    const int wy = static_cast<int>(py / drawableScaleY());
    SDL_WarpMouseInWindow(window_, wx, wy);
    setMousePosition(wx, wy);
}

int SdlKit::showSystemCursor(bool show) {
    cursorCounter_ += show ? 1 : -1;
    SDL_ShowCursor(cursorCounter_ >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return cursorCounter_;
}

// In whole tenths of a millisecond: a session's frame steps are then written down in a
// letter each (see the recording), and the game's clock loses nothing that matters.
double SdlKit::millis() {
    const double tenths = static_cast<double>(SDL_GetPerformanceCounter()) * 10000.0 /
                          static_cast<double>(SDL_GetPerformanceFrequency());
    return std::floor(tenths) / 10.0;
}

}  // namespace vantrell
