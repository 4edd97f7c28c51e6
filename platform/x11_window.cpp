// What the X server itself says about the window. SDL trusts the window
// manager to carry out full-screen requests; without one (a bare X server
// such as Xvfb) nothing happens, and the window must be placed by hand.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace platform_internal {

namespace {

bool X11Handles(SDL_Window* window, Display*& dpy, ::Window& win)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    dpy = info.info.x11.display;
    win = info.info.x11.window;
    return dpy != nullptr;
}

} // namespace

bool X11WindowSize(SDL_Window* window, int& w, int& h)
{
    Display* dpy;
    ::Window win;
    if (!X11Handles(window, dpy, win)) return false;
    ::Window root;
    int x, y;
    unsigned int ww, wh, border, depth;
    if (!XGetGeometry(dpy, win, &root, &x, &y, &ww, &wh, &border, &depth)) return false;
    w = int(ww);
    h = int(wh);
    return true;
}

bool X11PlaceWindow(SDL_Window* window, int x, int y, int w, int h)
{
    Display* dpy;
    ::Window win;
    if (!X11Handles(window, dpy, win)) return false;
    XMoveResizeWindow(dpy, win, x, y, unsigned(w), unsigned(h));
    XRaiseWindow(dpy, win);
    XFlush(dpy);
    return true;
}

} // namespace platform_internal
