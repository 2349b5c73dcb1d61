#include "media/UnmanagedWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>

namespace vantrell {

namespace {

// A window manager is the one client that redirects the root window's structure requests;
// asked once, when the window is made. Anything but an X display counts as managed: there
// the platform places windows.
bool windowManagerRuns(SDL_Window* window) {
#if defined(VANTRELL_X11) && defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    XWindowAttributes root{};
    if (!XGetWindowAttributes(display, DefaultRootWindow(display), &root)) return true;
    return (root.all_event_masks & SubstructureRedirectMask) != 0;
#else
    (void)window;
    return true;
#endif
}

}  // namespace

std::unique_ptr<UnmanagedWindow> UnmanagedWindow::ifUnmanaged(SDL_Window* window, int width, int height) {
    if (windowManagerRuns(window)) return nullptr;
    return std::make_unique<UnmanagedWindow>(window, width, height);
}

UnmanagedWindow::UnmanagedWindow(SDL_Window* window, int width, int height)
    : window_(window),
      x_(SDL_WINDOWPOS_CENTERED),
      y_(SDL_WINDOWPOS_CENTERED),
      width_(width),
      height_(height) {}

void UnmanagedWindow::coverDisplay() {
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) {
        SDL_SetWindowFullscreen(window_, 0);
    } else {
        SDL_GetWindowPosition(window_, &x_, &y_);
        SDL_GetWindowSize(window_, &width_, &height_);
    }
    SDL_Rect display{0, 0, width_, height_};
    SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
}

void UnmanagedWindow::restoreWindowed() {
    SDL_SetWindowSize(window_, width_, height_);
    SDL_SetWindowPosition(window_, x_, y_);
}

}  // namespace vantrell
