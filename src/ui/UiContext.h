#pragma once

#include <memory>
#include <string>

#include "media/FileLocations.h"
#include "media/FrameTiming.h"
#include "media/GameRandom.h"
#include "media/Trace.h"
#include "ui/GameState.h"

namespace vantrell {

class Kit;
class Picture;
struct Fonts;
class InputManager;
class Bindings;
class MouseCursor;
class SoundSystem;
class GuiArt;

// Mouse state every screen reads, copied from the cursor once per frame.
struct MouseState {
    int x = 0;
    int y = 0;
    bool leftDown = false;
};

// What a screen may ask of whoever runs the screens: which one is current, the one way to
// change it (traced, the old screen torn down at the end of the frame), whether a state has
// a screen at all, the name "<player>" stands for in texts, the one line that tells the
// player why something was refused, the pause (which acts only in flight) and the share of
// the frame a screen spent drawing, for the frame-time overlay.
class ScreenHost {
public:
    virtual int gameState() const = 0;
    virtual void setGameState(int state) = 0;
    virtual bool hasScreen(int state) const = 0;
    virtual std::string playerName() const = 0;
    virtual void togglePause() = 0;
    virtual void reportDrawing(double ms) = 0;
    // Tells the player in one line why something was refused or what just happened.
    virtual void tell(const std::string& text) = 0;

protected:
    ~ScreenHost() = default;
};

// What a widget or a screen that shows no world may touch: the platform's services (the
// kit, random, timing, paths, trace, canvas, fonts, input, bindings, cursor, sound and the
// interface art) and the screen change. The game owns every one of them; objects created
// during start-up are reached through their owners, so the context is whole from the first
// frame on.
struct UiContext {
    Kit& kit;
    GameRandom& random;
    FrameTiming& timing;
    FileLocations& paths;
    MouseState& mouse;
    Trace& trace;
    const std::string& versionText;
    std::unique_ptr<Picture>& canvas;
    std::unique_ptr<Fonts>& fonts;
    std::unique_ptr<InputManager>& input;
    std::unique_ptr<Bindings>& bindings;
    std::unique_ptr<MouseCursor>& cursor;
    std::unique_ptr<SoundSystem>& sound;
    std::unique_ptr<GuiArt>& guiArt;
    ScreenHost& host;

    int gameState() const { return host.gameState(); }
    void setGameState(int state) const { host.setGameState(state); }
    bool hasScreen(int state) const { return host.hasScreen(state); }
    std::string playerName() const { return host.playerName(); }
    void togglePause() const { host.togglePause(); }
    void reportDrawing(double ms) const { host.reportDrawing(ms); }
    void tell(const std::string& text) const { host.tell(text); }
};

}  // namespace vantrell
