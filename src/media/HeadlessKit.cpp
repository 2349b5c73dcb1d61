/*
 * Runs the kit with no display or audio device. Drawing goes through an SDL software renderer into
 * an off-screen surface, and time moves only when present or advanceClock adds to the clock. Each
 * loaded sample is a HeadlessSample whose SampleRecord the kit lists until the sample is
 * destroyed, and its playing state is settled only when isPlaying is asked, against its WAV length
 * on that clock.
 */
#include "media/HeadlessKit.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>


namespace vantrell {

// A sample that plays nothing and remembers what it was asked, so tests can check which
// voice played how loud and where.
class HeadlessSample : public KitSample {
public:
    // The record's address goes into the kit's list, so a list entry is only usable while its
    // sample lives; the destructor takes it out again.
    HeadlessSample(HeadlessKit& kit, const std::string& path, bool loop)
        : kit_(&kit), lengthMs_(wavLengthMs(path)) {
        // An undecodable file gets length 0, so a one-shot reads as finished at the first
        // isPlaying after play, while a loop plays on until stopped.
        decoded_ = lengthMs_ >= 0.0;
        lengthMs_ = std::max(lengthMs_, 0.0);
        record_.path = path;
        record_.loop = loop;
        kit.sampleRecords_.push_back(&record_);
    }
    ~HeadlessSample() override { kit_->forget(&record_); }

    void play() override {
        // A sample still playing is not restarted, so plays counts starts, not calls.
        if (isPlaying()) return;
        startedMs_ = kit_->millis();
        ++record_.plays;
        record_.playing = true;
    }
    void stop() override { record_.playing = false; }
    bool decoded() const { return decoded_; }
    void setVolume(int volume) override { record_.volume = std::clamp(volume, 0, 100); }
    void setPan(int pan) override { record_.pan = std::clamp(pan, -100, 100); }
    bool isPlaying() const override {
        // Expiry happens here, when asked: a 1000 ms one-shot started at 500 ms reads as playing
        // until the clock reaches 1500 ms.
        if (record_.playing && !record_.loop && kit_->millis() >= startedMs_ + lengthMs_)
            record_.playing = false;
        return record_.playing;
    }

private:
    // -1 when the file is not a WAV SDL can decode.
    static double wavLengthMs(const std::string& path) {
        SDL_AudioSpec format;
        Uint8* buffer = nullptr;
        Uint32 bytes = 0;
        if (!SDL_LoadWAV(path.c_str(), &format, &buffer, &bytes)) return -1.0;
        SDL_FreeWAV(buffer);
        // For example, 16-bit stereo at 44100 Hz gives 4-byte frames, so 176400 bytes last 1000 *
        // 176400 / 4 / 44100 = 1000 ms.
        const int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
        return frameBytes > 0 && format.freq > 0 ? 1000.0 * bytes / frameBytes / format.freq : 0.0;
    }

    HeadlessKit* kit_;
    mutable SampleRecord record_;
    double lengthMs_;
    double startedMs_ = 0.0;
    bool decoded_ = false;
};

HeadlessKit::HeadlessKit(double stepMs) : stepMs_(stepMs) {}

// The renderer is taken back from the base and destroyed before the surface it draws into is
// freed.
HeadlessKit::~HeadlessKit() {
    SDL_Renderer* r = renderer();
    detachRenderer();
    if (r) SDL_DestroyRenderer(r);
    if (surface_) SDL_FreeSurface(surface_);
}

bool HeadlessKit::createWindow(int width, int height, int, bool windowed, const std::string&) {
    fullscreen_ = !windowed;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) return false;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface_);
    return renderer && attachRenderer(renderer);
}

void HeadlessKit::present() {
    // The fixed step per present is the only clock movement apart from advanceClock, so timings
    // follow from the frame count alone.
    clockMs_ += stepMs_;
}

void HeadlessKit::messageBox(const std::string& title, const std::string& text) {
    messageBoxes_.push_back(title + ": " + text);
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

std::unique_ptr<KitSample> HeadlessKit::loadSample(const std::string& path, bool loop) {
    auto sample = std::make_unique<HeadlessSample>(*this, path, loop);
    if (!sample->decoded())
        reportLoadProblem(path, std::string("is not a sound that can be played: ") + SDL_GetError());
    return sample;
}

void HeadlessKit::setWindowSize(int width, int height) {
    windowWidth_ = std::max(1, width);
    windowHeight_ = std::max(1, height);
    letterboxInto(windowWidth_, windowHeight_);
}

// The pointer goes to the middle of the window pixel over the frame point.
void HeadlessKit::warpMouse(int x, int y) {
    if (windowWidth_ == kWidth && windowHeight_ == kHeight) {
        setMousePosition(x, y);
        return;
    }
    const KitRect frame = frameBox();
    // Maps a frame point to the centre of the window pixels covering it: with a frame box of width
    // 1600 at x 0, frame x 10 gives (10 * 1600 + 800) / 800 = 21.
    setMousePosition(frame.x + (x * frame.w + frame.w / 2) / kWidth, frame.y + (y * frame.h + frame.h / 2) / kHeight);
}

void HeadlessKit::setMousePosition(int x, int y) {
    if (windowWidth_ == kWidth && windowHeight_ == kHeight) {
        setPointer(x, y);
        return;
    }
    int frameX = 0;
    int frameY = 0;
    // The window pixel's centre (+0.5) is mapped back to a frame point through the letterbox.
    letterbox().toFrame(x + 0.5, y + 0.5, frameX, frameY);
    setPointer(frameX, frameY);
}

void HeadlessKit::forget(SampleRecord* record) {
    sampleRecords_.erase(std::remove(sampleRecords_.begin(), sampleRecords_.end(), record),
                         sampleRecords_.end());
}

}  // namespace vantrell
