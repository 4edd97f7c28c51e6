// Joysticks through SDL's joystick API, in the order SDL lists them.
#include "platform/input.h"
#include "platform/internal.h"
#include "platform/system.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int kButtons = 32;

struct Pad {
    SDL_Joystick* joy = nullptr;
    SDL_JoystickID id = -1;
    std::array<int, kButtons> hits{};
};

bool g_started = false;
bool g_failed = false;
std::vector<Pad> g_pads;

void OpenAll()
{
    for (auto& p : g_pads)
        if (p.joy) SDL_JoystickClose(p.joy);
    g_pads.clear();
    int n = SDL_NumJoysticks();
    for (int i = 0; i < n; ++i) {
        SDL_Joystick* j = SDL_JoystickOpen(i);
        if (!j) continue;
        Pad p;
        p.joy = j;
        p.id = SDL_JoystickInstanceID(j);
        g_pads.push_back(p);
    }
}

Pad* PadAt(int port)
{
    if (!platform_internal::StartSdlJoystick()) return nullptr;
    PollSystem();
    if (port < 0 || port >= static_cast<int>(g_pads.size())) return nullptr;
    return &g_pads[port];
}

float Axis(int port, int axis)
{
    Pad* p = PadAt(port);
    if (!p || axis >= SDL_JoystickNumAxes(p->joy)) return 0;
    float v = SDL_JoystickGetAxis(p->joy, axis) / 32767.0f;
    return std::clamp(v, -1.0f, 1.0f);
}

} // namespace

namespace platform_internal {

bool StartSdlJoystick()
{
    if (g_started) return true;
    if (g_failed || NullBackend()) return false;
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        PlatformLog(std::string("No joystick support: ") + SDL_GetError());
        g_failed = true;
        return false;
    }
    SDL_JoystickEventState(SDL_ENABLE);
    g_started = true;
    OpenAll();
    return true;
}

bool JoystickStarted() { return g_started; }

void HandleJoystickEvent(const SDL_Event& e)
{
    if (!g_started) return;
    switch (e.type) {
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED:
        OpenAll();
        break;
    case SDL_JOYBUTTONDOWN:
        for (auto& p : g_pads)
            if (p.id == e.jbutton.which && e.jbutton.button < kButtons) ++p.hits[e.jbutton.button];
        break;
    }
}

} // namespace platform_internal

int JoyCount()
{
    if (!platform_internal::StartSdlJoystick()) return 0;
    PollSystem();
    return static_cast<int>(g_pads.size());
}

std::string JoyName(int port)
{
    Pad* p = PadAt(port);
    const char* n = p ? SDL_JoystickName(p->joy) : nullptr;
    return n ? n : "";
}

float JoyX(int port) { return Axis(port, 0); }
float JoyY(int port) { return Axis(port, 1); }
float JoyZ(int port) { return Axis(port, 2); }
float JoyR(int port) { return Axis(port, 3); }
float JoyU(int port) { return Axis(port, 4); }
float JoyV(int port) { return Axis(port, 5); }

float JoyHat(int port)
{
    Pad* p = PadAt(port);
    if (!p || SDL_JoystickNumHats(p->joy) < 1) return -1;
    switch (SDL_JoystickGetHat(p->joy, 0)) {
    case SDL_HAT_UP: return 0;
    case SDL_HAT_RIGHTUP: return 0.125f;
    case SDL_HAT_RIGHT: return 0.25f;
    case SDL_HAT_RIGHTDOWN: return 0.375f;
    case SDL_HAT_DOWN: return 0.5f;
    case SDL_HAT_LEFTDOWN: return 0.625f;
    case SDL_HAT_LEFT: return 0.75f;
    case SDL_HAT_LEFTUP: return 0.875f;
    }
    return -1;
}

bool JoyDown(int button, int port)
{
    Pad* p = PadAt(port);
    return p && button >= 0 && button < SDL_JoystickNumButtons(p->joy) && SDL_JoystickGetButton(p->joy, button);
}

int JoyHit(int button, int port)
{
    Pad* p = PadAt(port);
    if (!p || button < 0 || button >= kButtons) return 0;
    int n = p->hits[button];
    p->hits[button] = 0;
    return n;
}

void FlushJoy(int port)
{
    if (!g_started) return;
    PollSystem();
    for (int i = 0; i < static_cast<int>(g_pads.size()); ++i)
        if (port < 0 || port == i) g_pads[i].hits = {};
}
