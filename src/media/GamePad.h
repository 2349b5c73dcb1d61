#pragma once

union SDL_Event;
struct _SDL_GameController;

namespace vantrell {

class RendererKit;

// The first connected game controller, read through the media library's controller layer
// and handed to the kit's one input path: its arrival under its name, its removal, each
// button as its event comes (so a tap shorter than a frame is not lost) and its axes once a
// frame. When the controller in use goes, the next one connected is taken up. The game reads
// the pad only from the kit, so a session played with a pad replays from its recording alone.
class GamePad {
public:
    explicit GamePad(RendererKit& kit) : kit_(kit) {}
    ~GamePad();
    GamePad(const GamePad&) = delete;
    GamePad& operator=(const GamePad&) = delete;

    // Takes up the first controller when none is in use (the controller subsystem must be up).
    void open();
    // Lets the controller go and tells the kit it is gone.
    void close();
    // Lets the controller go without telling the kit, which may be going too.
    void letGo();
    // Device arrivals and removals and button presses and releases; other events are ignored.
    void handleEvent(const SDL_Event& event);
    // The axes as they stand now, once a frame: a stick that moves within a frame is read once.
    void followAxes();

private:
    bool ours(int instance) const;

    RendererKit& kit_;
    _SDL_GameController* controller_ = nullptr;
};

}  // namespace vantrell
