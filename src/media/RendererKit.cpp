/*
 * Implements the kit on an SDL renderer. Platform input arrives through setKey, setMouseButton and
 * the pad and focus calls. Each of these tells listeners through hear and fills a held-key set,
 * per-frame latches, a key-press queue and a wheel total, which the game drains with
 * takeKeyPresses, takeWheel and forgetFrameEvents. All drawing goes to an offscreen target texture
 * of kWidth by kHeight made by attachRenderer, and every draw does nothing while no renderer is
 * attached. Pictures are decoded through PictureDecoder, kept in a PictureCache in the renderer's
 * texture format, and wrapped as SdlImage textures.
 */
#include "media/RendererKit.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fnmatch.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "media/AtomicFile.h"
#include "media/PadButtons.h"
#include "media/PictureDecoder.h"

namespace vantrell {

namespace {

Uint8 toByte(double fraction) {
    // Example: 0.5 gives 127.5 + 0.5, which truncates to 128; values outside 0..1 are clamped
    // first.
    return static_cast<Uint8>(std::clamp(fraction, 0.0, 1.0) * 255.0 + 0.5);
}

// Owns its texture and destroys it along with itself; glow and tint are only stored here and take
// effect when prepare runs before a draw.
class SdlImage : public KitImage {
public:
    SdlImage(SDL_Texture* texture, int w, int h) : texture_(texture), width_(w), height_(h) {}
    ~SdlImage() override { SDL_DestroyTexture(texture_); }

    int width() const override { return width_; }
    int height() const override { return height_; }
    void setLinearFilter(bool linear) override {
        SDL_SetTextureScaleMode(texture_, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    void setGlow(bool glow) override { glow_ = glow; }
    void setTint(const KitColour& tint) override { tint_ = tint; }

    // Prepares the texture's blend and modulation for one draw.
    SDL_Texture* prepare(bool blend, double alpha) {
        // Set again on every draw because the same texture can be drawn blended, unblended or
        // glowing; glow adds colours instead of mixing them.
        SDL_SetTextureBlendMode(texture_, !blend  ? SDL_BLENDMODE_NONE
                                          : glow_ ? SDL_BLENDMODE_ADD
                                                  : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture_, toByte(tint_.r), toByte(tint_.g), toByte(tint_.b));
        // Example: a tint alpha of 1 and an alpha of 0.5 give an alpha mod of 128.
        SDL_SetTextureAlphaMod(texture_, toByte(tint_.a * alpha));
        return texture_;
    }

private:
    SDL_Texture* texture_;
    int width_;
    int height_;
    bool glow_ = false;
    KitColour tint_;
};

// Whether a box (left, top, width, height) misses the frame entirely. The software
// renderer does all its rotation work before clipping, so off-screen blits must stop here.
bool offFrame(double x, double y, double w, double h) {
    // Edges touching the frame count as outside it: a box at x = kWidth, or one ending exactly at
    // 0, is skipped.
    return x >= RendererKit::kWidth || y >= RendererKit::kHeight || x + w <= 0 || y + h <= 0;
}

// An SDL stream that appends whatever is written to a string, so that a picture can be
// encoded in memory and its file written with every error checked.
size_t appendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    // data1 holds the string that encodePng set; answering count tells SDL every item was written.
    auto* out = static_cast<std::string*>(stream->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    return count;
}

// The stream can only be written to: size and seek report failure, and reads give nothing.
Sint64 unsizedStream(SDL_RWops*) {
    return -1;
}
Sint64 unseekableStream(SDL_RWops*, Sint64, int) {
    return -1;
}
size_t unreadableStream(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

// Frees only the stream; the string it wrote to belongs to the caller.
int closeStream(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

bool encodePng(SDL_Surface* surface, std::string& png) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return false;
    stream->hidden.unknown.data1 = &png;
    stream->size = unsizedStream;
    stream->seek = unseekableStream;
    stream->read = unreadableStream;
    stream->write = appendToString;
    stream->close = closeStream;
    // The 1 makes SDL_image close the stream, which runs closeStream; png must outlive this call.
    return IMG_SavePNG_RW(surface, stream, 1) == 0;
}

void setDrawColour(SDL_Renderer* renderer, const KitColour& c) {
    // Blending is turned on only for translucent colours, so opaque shapes overwrite the target.
    SDL_SetRenderDrawBlendMode(renderer, c.a < 1.0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
}

}  // namespace

RendererKit::~RendererKit() = default;

// Clears only the since-frame latches; keys_ and buttons_ still record what is held.
void RendererKit::forgetFrameEvents() {
    keyLatch_.clear();
    buttonLatch_.clear();
    pad_.forgetFrameEvents();
}

// Shift is read as the press is queued, so each press carries the modifier held at that moment;
// once kMaxQueuedKeyPresses are waiting, further presses are dropped.
void RendererKit::queueKeyPress(int kitKey) {
    // A game that stops reading (a long load) must not let the queue grow without bound.
    if (keyPresses_.size() < kMaxQueuedKeyPresses) keyPresses_.push_back(KitKeyPress{kitKey, shiftHeld()});
}

bool RendererKit::shiftHeld() const {
    return keys_.count(SDL_SCANCODE_LSHIFT) != 0 || keys_.count(SDL_SCANCODE_RSHIFT) != 0;
}

// Enter pressed while Alt is down switches between full screen and a window, and is no
// key press of the game's.
void RendererKit::setKey(int kitKey, bool down) {
    // Listeners hear every key change, including Alt+Enter and releases, before the game's own
    // state is updated.
    hear(KitInput{down ? KitInput::Kind::KeyDown : KitInput::Kind::KeyUp, kitKey, 0});
    if (!down) {
        keys_.erase(kitKey);
        return;
    }
    const bool alt = keys_.count(SDL_SCANCODE_LALT) || keys_.count(SDL_SCANCODE_RALT);
    // Alt+Enter is never inserted into keys_, so its later release erases nothing.
    if (alt && (kitKey == SDL_SCANCODE_RETURN || kitKey == SDL_SCANCODE_KP_ENTER)) {
        setFullscreen(!fullscreen());
        return;
    }
    // Only a fresh press latches and queues: a key already in keys_ is ignored here, and its
    // repeats come through repeatKey.
    if (keys_.insert(kitKey).second) {
        keyLatch_.note(kitKey);
        queueKeyPress(kitKey);
    }
}

void RendererKit::repeatKey(int kitKey) {
    hear(KitInput{KitInput::Kind::KeyRepeat, kitKey, 0});
    // Repeats are queued for held keys only and never latched, so they add to the queue but not to
    // the since-frame presses.
    if (keys_.count(kitKey)) queueKeyPress(kitKey);
}

void RendererKit::setMouseButton(int button, bool down) {
    // Only buttons 0 and 1 are tracked; any other button is dropped before listeners hear it.
    if (button < 0 || button >= 2) return;
    hear(KitInput{down ? KitInput::Kind::ButtonDown : KitInput::Kind::ButtonUp, button, 0});
    // The latch notes only a change from up to down.
    if (down && !buttons_[button]) buttonLatch_.note(button);
    buttons_[button] = down;
}

void RendererKit::setPointer(int frameX, int frameY) {
    // An unchanged position sends no Pointer event.
    if (frameX == pointerX_ && frameY == pointerY_) return;
    hear(KitInput{KitInput::Kind::Pointer, frameX, frameY});
    pointerX_ = frameX;
    pointerY_ = frameY;
}

void RendererKit::mousePosition(int& x, int& y) const {
    x = pointerX_;
    y = pointerY_;
}

void RendererKit::addWheel(int amount) {
    hear(KitInput{KitInput::Kind::Wheel, amount, 0});
    // Wheel amounts add up until takeWheel runs: two steps of 1 read as 2, and the next read gives
    // 0.
    wheel_ += amount;
}

int RendererKit::takeWheel() {
    const int wheel = wheel_;
    wheel_ = 0;
    return wheel;
}

void RendererKit::loseFocus() {
    hear(KitInput{KitInput::Kind::FocusLost, 0, 0});
    // Stays set until windowFocusLost reads it; gainFocus does not clear it.
    focusLost_ = true;
}

void RendererKit::gainFocus() { hear(KitInput{KitInput::Kind::FocusGained, 0, 0}); }

void RendererKit::plugPad(const std::string& name) {
    // pad_ answers whether anything changed, so a repeated plug or unplug sends no event; the same
    // holds for the button and axis calls below.
    if (pad_.plug(name)) hear(KitInput{KitInput::Kind::PadPlug, 0, 0, pad_.name().c_str()});
}

void RendererKit::unplugPad() {
    if (pad_.unplug()) hear(KitInput{KitInput::Kind::PadUnplug, 0, 0});
}

void RendererKit::setPadButton(int button, bool down) {
    if (pad_.setButton(button, down)) hear(KitInput{down ? KitInput::Kind::PadDown : KitInput::Kind::PadUp, button, 0});
}

void RendererKit::setPadAxis(int axis, int value) {
    // Listeners get the axis value pad_ holds after the set, not the raw value passed in.
    if (pad_.setAxis(axis, value)) hear(KitInput{KitInput::Kind::PadAxis, axis, pad_.axis(axis)});
}

bool RendererKit::windowFocusLost() {
    const bool lost = focusLost_;
    focusLost_ = false;
    return lost;
}

std::vector<KitKeyPress> RendererKit::takeKeyPresses() {
    std::vector<KitKeyPress> taken;
    // Swapping hands over the queue and leaves it empty in a single step.
    taken.swap(keyPresses_);
    return taken;
}

void RendererKit::joystickAxes(int& x, int& y) const {
    // Without a pad, x and y keep whatever the caller put in them.
    if (!pad_.present()) return;
    x = pad_.axis(kPadLeftX);
    y = pad_.axis(kPadLeftY);
}

void RendererKit::detachRenderer() {
    // Only the target is destroyed; the renderer itself is not freed here.
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    renderer_ = nullptr;
}

bool RendererKit::attachRenderer(SDL_Renderer* renderer) {
    renderer_ = renderer;
    // Every draw renders into this texture, so frame coordinates are target pixels.
    target_ =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    if (!target_) return false;
    SDL_SetRenderTarget(renderer, target_);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // The target starts out black instead of with whatever the new texture holds.
    SDL_RenderClear(renderer);
    return true;
}

void RendererKit::resetView() {
    if (!renderer_) return;
    // Restores the target with a full viewport and unit scale, so frame coordinates map one to one
    // onto target pixels.
    SDL_SetRenderTarget(renderer_, target_);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
}

bool RendererKit::saveScreenshot(const std::string& path) {
    if (!renderer_) return false;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    // Reads the whole current render target as ARGB8888 into the surface, using the surface's own
    // pitch.
    bool ok =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (ok) {
        // The target's alpha is whatever the last blend left; a screenshot is an opaque frame.
        SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
        // With blending off, the conversion copies the colours and drops alpha instead of
        // blending.
        SDL_Surface* opaque = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB24, 0);
        std::string png, error;
        // The PNG is built in memory first, so writeOutputFile gets the whole file at once, and
        // any failed step makes the answer false; SDL_FreeSurface accepts the nullptr that a
        // failed conversion leaves.
        ok = opaque && encodePng(opaque, png) && writeOutputFile(path, png, error);
        SDL_FreeSurface(opaque);
    }
    SDL_FreeSurface(shot);
    return ok;
}

uint32_t RendererKit::readPixel(int x, int y) {
    if (!renderer_) return 0;
    const SDL_Rect one{x, y, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    // Answers 0xRRGGBB with alpha dropped; a failed read leaves 0.
    return pixel & 0xffffff;
}

std::string RendererKit::executableFolder() {
    char* base = SDL_GetBasePath();
    std::string folder = base ? base : "./";
    SDL_free(base);
    // The result always ends in a slash, so a file name can be appended directly.
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string RendererKit::userDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only absolute settings are used; when neither is usable, the answer is empty.
    if (xdg && *xdg == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::string(home) + "/.local/share";
    return "";
}

bool RendererKit::createFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // A folder that already exists also succeeds, while a path that exists as a file fails the
    // directory check.
    return !error && std::filesystem::is_directory(path, error);
}

std::vector<std::string> RendererKit::listFiles(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    std::error_code error;
    // An unreadable folder yields no names; only regular files whose names match the shell-style
    // pattern are listed, as bare names.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        const std::string name = entry.path().filename().string();
        if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) names.push_back(name);
    }
    // Sorted so the order does not depend on the directory's own order.
    std::sort(names.begin(), names.end());
    return names;
}

SDL_Surface* RendererKit::decode(const std::string& path) {
    std::string problem;
    SDL_Surface* surface = PictureDecoder::load(path, problem);
    // The reason is passed on together with the path; the caller sees only nullptr.
    if (!surface) reportLoadProblem(path, problem);
    return surface;
}

// SDL's own choice of texture format for an unkeyed surface: its own format where the
// renderer takes it, else the renderer's first format with alpha exactly when the surface
// has some (a palette counts when its alphas are neither all opaque nor all clear).
Uint32 RendererKit::textureFormatFor(const SDL_Surface& surface) const {
    SDL_RendererInfo info{};
    // Without renderer information, the surface keeps its own format.
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || info.num_texture_formats == 0) return surface.format->format;
    const Uint32* first = info.texture_formats;
    const Uint32* last = first + info.num_texture_formats;
    if (std::find(first, last, surface.format->format) != last) return surface.format->format;
    bool alpha = surface.format->Amask != 0;
    if (const SDL_Palette* palette = surface.format->palette) {
        const SDL_Color* colours = palette->colors;
        const SDL_Color* end = colours + palette->ncolors;
        alpha = alpha || (std::any_of(colours, end, [](const SDL_Color& c) { return c.a != SDL_ALPHA_OPAQUE; }) &&
                          std::any_of(colours, end, [](const SDL_Color& c) { return c.a != SDL_ALPHA_TRANSPARENT; }));
    }
    // Example: a surface with alpha whose format the renderer lacks gets the first listed
    // non-FOURCC format with alpha, or the first format of all if none has alpha.
    const Uint32* chosen = std::find_if(first, last, [alpha](Uint32 format) {
        return !SDL_ISPIXELFORMAT_FOURCC(format) && static_cast<bool>(SDL_ISPIXELFORMAT_ALPHA(format)) == alpha;
    });
    return chosen != last ? *chosen : *first;
}

// A picture is kept in the format its texture will have, so a screen's first frame makes
// its textures by a straight copy instead of converting every pixel. Palettes stay as they
// are: a colour key matches a palette entry, and converting first could change which
// pixels it clears.
SDL_Surface* RendererKit::readyForTextures(SDL_Surface* decoded) const {
    // Takes ownership of decoded and returns either it or a converted copy, freeing the original;
    // a failed conversion returns the original unchanged.
    if (!decoded || !renderer_ || decoded->format->palette) return decoded;
    const Uint32 format = textureFormatFor(*decoded);
    if (format == decoded->format->format) return decoded;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, format, 0);
    if (!converted) return decoded;
    SDL_FreeSurface(decoded);
    return converted;
}

// Only pictures become textures through the cache: pixels read back (masks, a test's
// screenshot rewritten within the file clock's tick) are always decoded from the file.
SDL_Surface* RendererKit::decodeKept(const std::string& path, SDL_Surface*& unkept) {
    // A kept surface belongs to the cache; unkept is set only when the caller must free the
    // result, as when keep refuses it for being over budget.
    unkept = nullptr;
    if (SDL_Surface* kept = pictures_.find(path)) return kept;
    SDL_Surface* surface = readyForTextures(decode(path));
    if (surface && pictures_.keep(path, surface)) return surface;
    unkept = surface;
    return surface;
}

void RendererKit::decodeAhead(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        SDL_Surface* unkept = nullptr;
        // holds skips paths already kept; surfaces the cache refused are freed at once, and
        // freeing nullptr does nothing.
        if (!pictures_.holds(path)) decodeKept(path, unkept);
        SDL_FreeSurface(unkept);
    }
}

std::unique_ptr<KitImage> RendererKit::loadSurface(const std::string& path, bool keyed, uint8_t r, uint8_t g,
                                                   uint8_t b) {
    if (!renderer_) return nullptr;
    SDL_Surface* unkept = nullptr;
    SDL_Surface* surface = decodeKept(path, unkept);
    if (!surface) return nullptr;
    // The key is lent to the kept picture for this one texture.
    if (keyed) SDL_SetColorKey(surface, SDL_TRUE, SDL_MapRGB(surface->format, r, g, b));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (keyed) SDL_SetColorKey(surface, SDL_FALSE, 0);
    // The size is read before unkept is freed, because surface may be that same pointer.
    const int w = surface->w;
    const int h = surface->h;
    SDL_FreeSurface(unkept);
    if (!texture) return nullptr;
    // Textures start with nearest scaling; setLinearFilter can change that later.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return std::make_unique<SdlImage>(texture, w, h);
}

std::unique_ptr<KitImage> RendererKit::loadImage(const std::string& path) {
    return loadSurface(path, false, 0, 0, 0);
}

std::unique_ptr<KitImage> RendererKit::loadImageKeyed(const std::string& path, uint8_t keyR, uint8_t keyG,
                                                      uint8_t keyB) {
    return loadSurface(path, true, keyR, keyG, keyB);
}

bool RendererKit::loadPixels(const std::string& path, std::vector<uint32_t>& pixels, int& width,
                             int& height) {
    SDL_Surface* loaded = decode(path);
    if (!loaded) return false;
    // Each value comes out as 0xAARRGGBB, the layout that PixelMask's load splits into alpha and
    // colour.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!surface) return false;
    width = surface->w;
    height = surface->h;
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    // Copied row by row because the pitch may include padding beyond width pixels.
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            y * surface->pitch);
        std::copy(row, row + width, pixels.begin() + static_cast<ptrdiff_t>(y) * width);
    }
    SDL_FreeSurface(surface);
    return true;
}

void RendererKit::fillRect(double x1, double y1, double x2, double y2, const KitColour& colour) {
    if (!renderer_) return;
    // Corners may come in either order: (10, 5) to (4, 9) gives x 3, y 5, width 6, height 4, with
    // the left edge shifted one pixel as with the lines and points below.
    const SDL_FRect rect{static_cast<float>(std::min(x1, x2) - 1.0), static_cast<float>(std::min(y1, y2)),
                         static_cast<float>(std::fabs(x2 - x1)), static_cast<float>(std::fabs(y2 - y1))};
    setDrawColour(renderer_, colour);
    SDL_RenderFillRectF(renderer_, &rect);
}

void RendererKit::drawLine(double x1, double y1, double x2, double y2, const KitColour& colour) {
    if (!renderer_) return;
    setDrawColour(renderer_, colour);
    // Coordinates are floored, and x is shifted one pixel left as in fillRect.
    SDL_RenderDrawLine(renderer_, static_cast<int>(std::floor(x1)) - 1, static_cast<int>(std::floor(y1)),
                       static_cast<int>(std::floor(x2)) - 1, static_cast<int>(std::floor(y2)));
}

void RendererKit::drawPoint(double x, double y, const KitColour& colour) {
    if (!renderer_) return;
    setDrawColour(renderer_, colour);
    SDL_RenderDrawPoint(renderer_, static_cast<int>(std::floor(x)) - 1, static_cast<int>(std::floor(y)));
}

void RendererKit::blit(KitImage& image, const KitRect& source, int x, int y, bool blend) {
    if (!renderer_ || offFrame(x, y, source.w, source.h)) return;
    // image must have been made by this kit, since only SdlImage carries a texture.
    auto& sdlImage = static_cast<SdlImage&>(image);
    const SDL_Rect src{source.x, source.y, source.w, source.h};
    const SDL_Rect dst{x, y, source.w, source.h};
    // Source and destination have the same size, so the picture is drawn unscaled.
    SDL_RenderCopy(renderer_, sdlImage.prepare(blend, 1.0), &src, &dst);
}

void RendererKit::blitRotated(KitImage& image, const KitRect& source, double x, double y, double angle,
                              double zoom, double alpha) {
    // Example: a 10 by 10 source at zoom 2 gives a w and h of 20.
    const double w = source.w * zoom;
    const double h = source.h * zoom;
    // Turned about its centre, the picture stays within its diagonal.
    const double reach = std::hypot(w, h) / 2.0;
    const double cx = x + source.w / 2.0;
    const double cy = y + source.h / 2.0;
    // That 20 by 20 box reaches about 14.1 pixels from its centre when turned, so the test uses a
    // square of side about 28.3.
    if (!renderer_ || offFrame(cx - reach, cy - reach, 2 * reach, 2 * reach)) return;
    auto& sdlImage = static_cast<SdlImage&>(image);
    const SDL_Rect src{source.x, source.y, source.w, source.h};
    // The zoomed box keeps the centre of the unzoomed box, so the 20 by 20 box starts 5 pixels up
    // and left of x, y.
    const SDL_FRect dst{static_cast<float>(x + (source.w - w) / 2.0),
                        static_cast<float>(y + (source.h - h) / 2.0), static_cast<float>(w),
                        static_cast<float>(h)};
    // SDL turns clockwise for positive angles; the game's angles turn counter-clockwise.
    SDL_RenderCopyExF(renderer_, sdlImage.prepare(true, alpha), &src, &dst, -angle, nullptr, SDL_FLIP_NONE);
}

// The copy is made on the renderer, target to target, so it costs a blit rather than a read
// back; the colour modulation darkens it on the way.
std::unique_ptr<KitImage> RendererKit::copyFrame(double brightness) {
    if (!renderer_) return nullptr;
    SDL_Texture* still =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    if (!still) return nullptr;
    // The target's blend mode is saved and restored, and its colour mod reset, so later draws of
    // the target are unchanged.
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(target_, &blend);
    const Uint8 level = toByte(brightness);
    SDL_SetRenderTarget(renderer_, still);
    // With blending off, the copy replaces the new texture's contents instead of mixing with them:
    // a brightness of 0.5 gives level 128, which halves each channel.
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(target_, level, level, level);
    SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
    SDL_SetTextureColorMod(target_, 255, 255, 255);
    SDL_SetTextureBlendMode(target_, blend);
    // Drawing goes back to the main target; the returned image owns the new texture.
    SDL_SetRenderTarget(renderer_, target_);
    return std::make_unique<SdlImage>(still, kWidth, kHeight);
}

}  // namespace vantrell
