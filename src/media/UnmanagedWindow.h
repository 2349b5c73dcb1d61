#pragma once

#include <memory>

struct SDL_Window;

namespace vantrell {

// A window on an X display where no window manager makes windows full screen: none runs, or
// the one that runs does not offer it. Going full screen, or back, is a request to the
// window manager; with none to answer it the X window keeps its size while the media library
// reports the display's, so the picture was drawn partly outside the window and the pointer
// mapped through a letterbox that was not on the screen. Here the window is placed by hand
// instead, which the X server (or a plain window manager) carries out: full screen is the
// window moved over its whole display without a frame, windowed is its last windowed place
// and size. Where full screen is answered (or on another platform) there is nothing to do.
class UnmanagedWindow {
public:
    // An unmanaged window for `window` when nobody answers its full screen, else nothing;
    // `width` x `height` is its windowed size, centred, until it is first left windowed.
    static std::unique_ptr<UnmanagedWindow> ifUnmanaged(SDL_Window* window, int width, int height);

    UnmanagedWindow(SDL_Window* window, int width, int height);

    // Remembers where the window sits (unless it was made full screen, which nobody carried
    // out), then covers its display.
    void coverDisplay();
    // Back to where and how large it last was windowed.
    void restoreWindowed();

private:
    SDL_Window* window_;
    int x_;
    int y_;
    int width_;
    int height_;
};

}  // namespace vantrell
