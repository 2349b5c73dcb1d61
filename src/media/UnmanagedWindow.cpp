/*
 * At window creation, asks whether an X window manager runs and advertises full screen; only when
 * none does is an object made. Such an object fakes full screen by saving the window's place and
 * size, dropping its border and stretching it over its display, and restoreWindowed puts the saved
 * geometry back. Each coverDisplay refreshes the saved geometry unless the window is flagged full
 * screen.
 */
#include "media/UnmanagedWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>

namespace vantrell {

namespace {

#if defined(VANTRELL_X11) && defined(SDL_VIDEO_DRIVER_X11)
// A window manager is the one client that redirects the root window's structure requests.
bool windowManagerRuns(Display* display) {
    // A failed query counts as no window manager.
    XWindowAttributes root{};
    return XGetWindowAttributes(display, DefaultRootWindow(display), &root) != 0 &&
           (root.all_event_masks & SubstructureRedirectMask) != 0;
}

// Whether the running window manager says it makes windows full screen on request.
bool offersFullScreen(Display* display) {
    // With only_if_exists set, an atom no client has interned comes back None, so nothing can be
    // advertised.
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    if (supported == None || fullScreen == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    // Reads up to 4096 atoms from the root's supported list without deleting it.
    if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM, &type,
                           &format, &count, &left, &data) != Success)
        return false;
    bool found = false;
    // Xlib hands format-32 items back as long-sized values, the size of Atom, so the list can be
    // searched directly.
    if (data && type == XA_ATOM && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        found = std::find(atoms, atoms + count, fullScreen) != atoms + count;
    }
    if (data) XFree(data);
    return found;
}
#endif

// Asked once, when the window is made. Anything but an X display counts as answered: there
// the platform places windows.
bool fullScreenAnswered(SDL_Window* window) {
#if defined(VANTRELL_X11) && defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // A failed query or a non-X11 subsystem counts as answered, so no object is made.
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    return windowManagerRuns(info.info.x11.display) && offersFullScreen(info.info.x11.display);
#else
    (void)window;
    return true;
#endif
}

}  // namespace

std::unique_ptr<UnmanagedWindow> UnmanagedWindow::ifUnmanaged(SDL_Window* window, int width, int height) {
    if (fullScreenAnswered(window)) return nullptr;
    return std::make_unique<UnmanagedWindow>(window, width, height);
}

// Centred placeholders stand until coverDisplay first records the real position.
UnmanagedWindow::UnmanagedWindow(SDL_Window* window, int width, int height)
    : window_(window),
      x_(SDL_WINDOWPOS_CENTERED),
      y_(SDL_WINDOWPOS_CENTERED),
      width_(width),
      height_(height) {}

void UnmanagedWindow::coverDisplay() {
    // A set full-screen flag means the last request went unanswered; it is cleared and the saved
    // geometry kept, since the current one is not a windowed place.
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) {
        SDL_SetWindowFullscreen(window_, 0);
    } else {
        SDL_GetWindowPosition(window_, &x_, &y_);
        SDL_GetWindowSize(window_, &width_, &height_);
    }
    SDL_Rect display{0, 0, width_, height_};
    // An index of -1 (an error) falls back to display 0; if bounds fail, the saved size at the
    // origin is used.
    SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
}

void UnmanagedWindow::restoreWindowed() {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, width_, height_);
    SDL_SetWindowPosition(window_, x_, y_);
}

}  // namespace vantrell
