/*
 * Owns the one SDL window with its OpenGL context and maps between the logical size that callers
 * draw in and the drawable's real size. Graphics starts SDL video when needed, creates the window
 * or reshapes the open one, and then records the logical size. The real size is kept apart from it
 * and refreshed from the window system; CurrentLetterbox compares the two, and the mouse
 * conversions both build on its scale and offsets. With the null backend only the logical size is
 * kept.
 */
#include "platform/graphics.h"

#include "platform/draw2d.h"
#include "platform/input.h"
#include "platform/internal.h"
#include "platform/system.h"

#include <GL/glew.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform_internal {
bool X11WindowSize(SDL_Window* window, int& w, int& h);
bool X11PlaceWindow(SDL_Window* window, int x, int y, int w, int h);
} // namespace platform_internal

namespace {

SDL_Window* g_window = nullptr;
SDL_GLContext g_context = nullptr;
// Goes up with each new context, so a texture name stored with an older number can be recognised
// as belonging to a context that is gone.
int g_generation = 0;
bool g_videoStarted = false;
bool g_videoFailed = false;

int g_width = 0, g_height = 0, g_depth = 0, g_hertz = 0;
bool g_fullScreen = false;
int g_sync = 1;
// -2 equals no value that g_sync can take, so the first ApplySync on a new context always reaches
// SDL.
int g_appliedSync = -2;
std::string g_title = "Torvalo";
int g_realW = 0, g_realH = 0;   // the drawable's size as the window system has it
bool g_onX11 = false;

void ApplySync(int sync)
{
    if (sync == g_appliedSync || !g_window) return;
    // Recorded even if SDL then refuses, so a driver without vertical sync is asked and logged
    // once, not at every Flip.
    g_appliedSync = sync;
    if (SDL_GL_SetSwapInterval(sync ? 1 : 0) != 0 && sync)
        PlatformLog(std::string("No vertical sync: ") + SDL_GetError());
}

// Mesa resizes the drawable at the next swap; pixels drawn before it beyond
// the old size would be lost, so one empty frame is shown first.
void PresentEmptyFrame()
{
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(g_window);
    platform_internal::PumpSdlEvents();
}

// The drawable's real size: on X11 the server's own answer (SDL takes a
// full-screen request as done before any window manager has acted on it).
void UpdateRealSize()
{
    if (!g_window) {
        g_realW = g_realH = 0;
        return;
    }
    // The answer also decides which units WindowPointSize reports, so both are refreshed together.
    g_onX11 = platform_internal::X11WindowSize(g_window, g_realW, g_realH);
    if (!g_onX11) SDL_GL_GetDrawableSize(g_window, &g_realW, &g_realH);
}

// The window system answers a size change asynchronously; wait a little
// for the drawable to take the new size.
bool WaitForDrawable(int w, int h)
{
    // At most 30 rounds of 10 ms, about 0.3 seconds. Events are pumped before each look because
    // the size change arrives through them.
    for (int i = 0; i < 30; ++i) {
        platform_internal::PumpSdlEvents();
        UpdateRealSize();
        if (g_realW == w && g_realH == h) return true;
        SDL_Delay(10);
    }
    return false;
}

bool CreateWindow(int width, int height, bool full, int flags)
{
    // SDL picks the pixel format when the window is created, so the attributes have to be set
    // before that. The flags therefore have no effect on a window already open.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, (flags & GRAPHICS_ALPHABUFFER) ? 8 : 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, (flags & GRAPHICS_STENCILBUFFER) ? 8 : 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    Uint32 wflags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
    if (full) wflags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    g_window = SDL_CreateWindow(g_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                wflags);
    if (!g_window) {
        PlatformLog(std::string("Could not open the window: ") + SDL_GetError());
        return false;
    }
    g_context = SDL_GL_CreateContext(g_window);
    if (!g_context) {
        PlatformLog(std::string("Could not make an OpenGL context: ") + SDL_GetError());
        // An open window always has a context: Graphics tests g_window alone before it goes on to
        // make OpenGL calls.
        SDL_DestroyWindow(g_window);
        g_window = nullptr;
        return false;
    }
    SDL_GL_MakeCurrent(g_window, g_context);
    // Has to be set before glewInit, and makes GLEW load entry points that the driver does not
    // list as extensions. The missing GLX display is what GLEW reports under Wayland and is not
    // logged; other errors are logged, but the window still opens.
    glewExperimental = GL_TRUE;
    GLenum err = glewInit();
    if (err != GLEW_OK && err != GLEW_ERROR_NO_GLX_DISPLAY)
        PlatformLog(std::string("GLEW: ") + reinterpret_cast<const char*>(glewGetErrorString(err)));
    ++g_generation;
    // The swap interval belongs to the context, so the new one has to be given it again.
    g_appliedSync = -2;
    PlatformLog(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    SDL_StartTextInput();
    UpdateRealSize();
    // The pointer may have been hidden before there was a window; the choice is carried out now.
    platform_internal::ShowSystemPointer(MouseVisible());
    return true;
}

} // namespace

namespace platform_internal {

// The window's size in the units of mouse events: the real size on X11
// (where both units agree), else what SDL reports.
void WindowPointSize(int& w, int& h)
{
    // Without a window neither value is written, so callers set both to 0 first.
    if (g_window && g_onX11) {
        w = g_realW;
        h = g_realH;
    } else if (g_window) {
        SDL_GetWindowSize(g_window, &w, &h);
    }
}

void WindowSizeChanged() { UpdateRealSize(); }

bool StartSdlVideo()
{
    if (g_videoStarted) return true;
    // A failed start is remembered and not tried again during the run.
    if (g_videoFailed || NullBackend()) return false;
    // Keeps a full-screen window from being minimized when it loses the focus. The next hint lets
    // the click that focuses the window count as a click in it too.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        PlatformLog(std::string("No video: ") + SDL_GetError());
        g_videoFailed = true;
        return false;
    }
    g_videoStarted = true;
    return true;
}

bool SdlVideoStarted() { return g_videoStarted; }

bool HaveGL() { return g_context != nullptr; }
int ContextGeneration() { return g_generation; }

Letterbox CurrentLetterbox()
{
    Letterbox lb;
    if (!g_window || g_width <= 0 || g_height <= 0) {
        lb.drawableW = g_width;
        lb.drawableH = g_height;
        return lb;
    }
    lb.drawableW = g_realW;
    lb.drawableH = g_realH;
    if (lb.drawableW == g_width && lb.drawableH == g_height) return lb;
    // The smaller ratio fits the whole picture, and the offsets centre it between bars. For 800 x
    // 600 on 1920 x 1080 the ratios are 2.4 and 1.8; 1.8 makes the picture 1440 x 1080, with
    // offsetX 240 and offsetY 0.
    lb.scale = std::min(float(lb.drawableW) / g_width, float(lb.drawableH) / g_height);
    lb.offsetX = std::floor((lb.drawableW - g_width * lb.scale) / 2);
    lb.offsetY = std::floor((lb.drawableH - g_height * lb.scale) / 2);
    return lb;
}

void WindowToLogical(float wx, float wy, float& lx, float& ly)
{
    Letterbox lb = CurrentLetterbox();
    int ww = 0, wh = 0;
    WindowPointSize(ww, wh);
    // Window coordinates to drawable pixels (they differ on scaled desktops).
    float px = (ww > 0) ? wx * lb.drawableW / ww : wx;
    float py = (wh > 0) ? wy * lb.drawableH / wh : wy;
    // In that 1920 x 1080 case the window point (960, 540) becomes (400, 300). Points on the bars
    // are not clamped: x = 0 gives about -133.
    lx = (px - lb.offsetX) / lb.scale;
    ly = (py - lb.offsetY) / lb.scale;
}

void LogicalToWindow(float lx, float ly, float& wx, float& wy)
{
    Letterbox lb = CurrentLetterbox();
    int ww = 0, wh = 0;
    WindowPointSize(ww, wh);
    // The steps of WindowToLogical in reverse order: scale and offset first, then drawable pixels
    // to window units.
    float px = lx * lb.scale + lb.offsetX, py = ly * lb.scale + lb.offsetY;
    wx = lb.drawableW > 0 ? px * ww / lb.drawableW : px;
    wy = lb.drawableH > 0 ? py * wh / lb.drawableH : py;
}

void WarpMouse(int x, int y)
{
    if (!g_window) return;
    float wx, wy;
    LogicalToWindow(float(x), float(y), wx, wy);
    SDL_WarpMouseInWindow(g_window, int(std::lround(wx)), int(std::lround(wy)));
}

void ShowSystemPointer(bool on)
{
    // Before video has started the request is dropped here; CreateWindow applies the wanted state
    // later.
    if (g_videoStarted) SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
}

} // namespace platform_internal

std::vector<TGraphicsMode> GraphicsModes()
{
    std::vector<TGraphicsMode> modes;
    if (!platform_internal::StartSdlVideo()) return modes;
    int n = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < n; ++i) {
        SDL_DisplayMode dm;
        if (SDL_GetDisplayMode(0, i, &dm) != 0) continue;
        TGraphicsMode m;
        m.width = dm.w;
        m.height = dm.h;
        int bpp = SDL_BITSPERPIXEL(dm.format);
        m.depth = bpp >= 24 ? 32 : 16;
        m.hertz = dm.refresh_rate;
        // Modes that differ only in pixel format look the same once depth is reduced to 16 or 32,
        // so 24-bit and 32-bit versions of one size are listed once.
        bool dup = std::any_of(modes.begin(), modes.end(), [&](const TGraphicsMode& o) {
            return o.width == m.width && o.height == m.height && o.depth == m.depth && o.hertz == m.hertz;
        });
        if (!dup) modes.push_back(m);
    }
    return modes;
}

int CountGraphicsModes() { return static_cast<int>(GraphicsModes().size()); }

bool GetGraphicsMode(int index, int& width, int& height, int& depth, int& hertz)
{
    // The list is built anew at each call. A bad index leaves the outputs unchanged.
    auto modes = GraphicsModes();
    if (index < 0 || index >= static_cast<int>(modes.size())) return false;
    width = modes[index].width;
    height = modes[index].height;
    depth = modes[index].depth;
    hertz = modes[index].hertz;
    return true;
}

TGraphicsMode DesktopMode()
{
    // Stays all zero when there is no video or SDL cannot tell the mode.
    TGraphicsMode m;
    if (!platform_internal::StartSdlVideo()) return m;
    SDL_DisplayMode dm;
    if (SDL_GetDesktopDisplayMode(0, &dm) == 0) {
        m.width = dm.w;
        m.height = dm.h;
        m.depth = SDL_BITSPERPIXEL(dm.format) >= 24 ? 32 : 16;
        m.hertz = dm.refresh_rate;
    }
    return m;
}

bool Graphics(int width, int height, int depth, int hertz, int flags)
{
    if (width <= 0 || height <= 0) return false;
    bool full = depth != 0;
    if (NullBackend()) {
        g_width = width;
        g_height = height;
        g_depth = depth;
        g_hertz = hertz;
        g_fullScreen = full;
        platform_internal::GraphicsChanged();
        return true;
    }
    if (!platform_internal::StartSdlVideo()) return false;
    if (!g_window) {
        if (!CreateWindow(width, height, full, flags)) return false;
    } else {
        // The size the drawable should reach: the requested one for a window, the display's bounds
        // for full screen, where the letterbox then scales the picture.
        int wantW = width, wantH = height;
        if (!full) {
            // Full screen is left before the real size is read and compared, since the window may
            // come back at another size than the one asked for.
            if (g_fullScreen) SDL_SetWindowFullscreen(g_window, 0);
            UpdateRealSize();
            if (g_realW != width || g_realH != height) {
                SDL_SetWindowSize(g_window, width, height);
                SDL_SetWindowPosition(g_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
                if (!WaitForDrawable(width, height)) {
                    // Back from a full screen that no window manager handled.
                    SDL_Rect b{0, 0, width, height};
                    // If SDL cannot tell the bounds, the rectangle keeps the requested size and
                    // the window goes to the origin. On a 1920-pixel display an 800-pixel window
                    // is placed 560 pixels from the left edge.
                    SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(g_window), &b);
                    platform_internal::X11PlaceWindow(g_window, b.x + (b.w - width) / 2, b.y + (b.h - height) / 2,
                                                      width, height);
                }
            }
        } else {
            if (!g_fullScreen && SDL_SetWindowFullscreen(g_window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
                PlatformLog(std::string("Full screen failed: ") + SDL_GetError());
            SDL_Rect bounds{0, 0, width, height};
            SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(g_window), &bounds);
            wantW = bounds.w;
            wantH = bounds.h;
            // Without a window manager nobody carries the request out.
            if (!WaitForDrawable(wantW, wantH))
                platform_internal::X11PlaceWindow(g_window, bounds.x, bounds.y, bounds.w, bounds.h);
        }
        // A timeout is only logged. The letterbox works from the real size, so the picture is
        // fitted to whatever size the window has.
        if (!WaitForDrawable(wantW, wantH))
            PlatformLog("The window did not take its new size in time");
    }
    // Recorded only once a window exists: a failed first opening leaves the old values in place.
    g_width = width;
    g_height = height;
    g_depth = depth;
    g_hertz = hertz;
    g_fullScreen = full;
    ApplySync(g_sync);
    PresentEmptyFrame();
    // The drawable may take its new size only at the first swap, so this second frame clears it at
    // that size.
    PresentEmptyFrame();
    // Called last, when the size getters and the letterbox already give the new values.
    platform_internal::GraphicsChanged();
    return true;
}

void EndGraphics()
{
    // The context goes before the window it was made for. Title and sync choice are kept for the
    // next opening.
    if (g_context) {
        SDL_GL_DeleteContext(g_context);
        g_context = nullptr;
    }
    if (g_window) {
        SDL_DestroyWindow(g_window);
        g_window = nullptr;
    }
    // With g_window null this sets the real size to zero.
    UpdateRealSize();
    g_width = g_height = g_depth = g_hertz = 0;
    g_fullScreen = false;
}

bool GraphicsOpen() { return g_context != nullptr; }
int GraphicsWidth() { return g_width; }
int GraphicsHeight() { return g_height; }
int GraphicsDepth() { return g_depth; }
int GraphicsHertz() { return g_hertz; }
bool GraphicsFullScreen() { return g_fullScreen; }

void SetGraphicsFullScreen(bool full)
{
    if (g_width <= 0 || full == g_fullScreen) return;
    // Any depth but 0 means full screen. The default flags do no harm, as they matter only when a
    // window is created.
    Graphics(g_width, g_height, full ? 32 : 0, g_hertz);
}

void Flip(int sync)
{
    // A negative value leaves the stored choice alone. Events are polled below even when no window
    // is open.
    if (sync >= 0) g_sync = sync;
    if (g_window) {
        ApplySync(g_sync);
        SDL_GL_SwapWindow(g_window);
    }
    PollSystem();
}

void SetAppTitle(const std::string& title)
{
    g_title = title;
    if (g_window) SDL_SetWindowTitle(g_window, title.c_str());
}

std::string AppTitle() { return g_title; }
