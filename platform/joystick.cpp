// Joysticks through SDL. A device SDL knows as a game controller (its
// built-in mappings plus SDL_GAMECONTROLLERCONFIG) is opened as one and
// given this program's own numbering, so the default bindings mean the same
// buttons on every pad:
//   buttons 0 south (A), 1 east (B), 2 west (X), 3 north (Y), 4 left and
//   5 right shoulder, 6 back, 7 start, 8 left and 9 right stick press,
//   10 left and 11 right trigger past half travel; the d-pad is the hat;
//   axes JoyX/JoyY left stick, JoyU/JoyR right stick x/y, JoyZ/JoyV the
//   left and right trigger (0..1).
// Other joysticks keep SDL's raw numbering (axes X Y Z R U V = 0..5).
// A pad keeps its port while others come and go; a removed pad's port reads
// 0 until a pad is plugged in again (it takes the first free port).
// While the window has no focus every pad reads as released.
#include "platform/input.h"
#include "platform/internal.h"
#include "platform/system.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kButtons = 32;
constexpr int kLeftTriggerButton = 10, kRightTriggerButton = 11;
constexpr Sint16 kTriggerHalf = 16384; // pressed when beyond

struct Pad {
    SDL_Joystick* joy = nullptr;         // null: the port is free
    SDL_GameController* pad = nullptr;   // set for a game controller
    SDL_JoystickID id = -1;
    std::array<int, kButtons> hits{};
    std::array<bool, 2> triggerDown{};
};

bool g_started = false;
bool g_failed = false;
bool g_unfocused = false;
std::vector<Pad> g_pads;

// Our number of a controller button, -1 for one without a number.
int ControllerButtonNumber(int b)
{
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return 0;
    case SDL_CONTROLLER_BUTTON_B: return 1;
    case SDL_CONTROLLER_BUTTON_X: return 2;
    case SDL_CONTROLLER_BUTTON_Y: return 3;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return 4;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return 5;
    case SDL_CONTROLLER_BUTTON_BACK: return 6;
    case SDL_CONTROLLER_BUTTON_START: return 7;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return 8;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return 9;
    }
    return -1;
}

SDL_GameControllerButton ControllerButtonOf(int number)
{
    static const SDL_GameControllerButton kByNumber[] = {
        SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,          SDL_CONTROLLER_BUTTON_X,
        SDL_CONTROLLER_BUTTON_Y,         SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
        SDL_CONTROLLER_BUTTON_BACK,      SDL_CONTROLLER_BUTTON_START,      SDL_CONTROLLER_BUTTON_LEFTSTICK,
        SDL_CONTROLLER_BUTTON_RIGHTSTICK};
    return number >= 0 && number < 10 ? kByNumber[number] : SDL_CONTROLLER_BUTTON_INVALID;
}

Pad* PadById(SDL_JoystickID id)
{
    for (auto& p : g_pads)
        if (p.joy && p.id == id) return &p;
    return nullptr;
}

void Attach(int deviceIndex)
{
    if (PadById(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
    Pad p;
    if (SDL_IsGameController(deviceIndex)) {
        p.pad = SDL_GameControllerOpen(deviceIndex);
        if (p.pad) p.joy = SDL_GameControllerGetJoystick(p.pad);
    }
    if (!p.joy) p.joy = SDL_JoystickOpen(deviceIndex);
    if (!p.joy) {
        PlatformLog(std::string("Could not open joystick: ") + SDL_GetError());
        return;
    }
    p.id = SDL_JoystickInstanceID(p.joy);
    PlatformLog(std::string(p.pad ? "Game controller" : "Joystick") + " attached: " +
                (SDL_JoystickName(p.joy) ? SDL_JoystickName(p.joy) : ""));
    for (auto& slot : g_pads)
        if (!slot.joy) {
            slot = p;
            return;
        }
    g_pads.push_back(p);
}

void Detach(SDL_JoystickID id)
{
    Pad* p = PadById(id);
    if (!p) return;
    if (p->pad) SDL_GameControllerClose(p->pad);
    else SDL_JoystickClose(p->joy);
    *p = Pad();
    PlatformLog("Joystick removed");
}

Pad* PadAt(int port)
{
    if (!platform_internal::StartSdlJoystick()) return nullptr;
    PollSystem();
    if (g_unfocused || port < 0 || port >= static_cast<int>(g_pads.size()) || !g_pads[port].joy) return nullptr;
    return &g_pads[port];
}

float Scaled(Sint16 v) { return std::clamp(v / 32767.0f, -1.0f, 1.0f); }

float RawAxis(int port, int axis)
{
    Pad* p = PadAt(port);
    if (!p || axis >= SDL_JoystickNumAxes(p->joy)) return 0;
    return Scaled(SDL_JoystickGetAxis(p->joy, axis));
}

// Axis of a port: a controller's named axis, else the raw one.
float Axis(int port, SDL_GameControllerAxis named, int raw)
{
    Pad* p = PadAt(port);
    if (!p) return 0;
    if (p->pad) return Scaled(SDL_GameControllerGetAxis(p->pad, named));
    return RawAxis(port, raw);
}

void CountHit(Pad& p, int number)
{
    if (!g_unfocused && number >= 0 && number < kButtons) ++p.hits[number];
}

Sint16 AxisValue(float v) { return static_cast<Sint16>(std::clamp(v, -1.0f, 1.0f) * SDL_JOYSTICK_AXIS_MAX); }

// For window tests, whose X server has no pads: TVL_TEST_JOYSTICK="x y"
// plugs in one of SDL's virtual game controllers with its left stick held
// at (x, y), each -1..1, and every button up.
void AttachTestJoystick()
{
    const char* held = std::getenv("TVL_TEST_JOYSTICK");
    if (!held) return;
    float x = 0, y = 0;
    if (std::sscanf(held, "%f %f", &x, &y) != 2) {
        PlatformLog(std::string("TVL_TEST_JOYSTICK wants \"x y\", not: ") + held);
        return;
    }
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
    desc.button_mask = (1u << desc.nbuttons) - 1;
    desc.name = "Test Pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) {
        PlatformLog(std::string("No test joystick: ") + SDL_GetError());
        return;
    }
    Attach(index);
    Pad* p = PadById(SDL_JoystickGetDeviceInstanceID(index));
    if (!p) return;
    SDL_JoystickSetVirtualAxis(p->joy, SDL_CONTROLLER_AXIS_LEFTX, AxisValue(x));
    SDL_JoystickSetVirtualAxis(p->joy, SDL_CONTROLLER_AXIS_LEFTY, AxisValue(y));
    // Triggers rest at the low end of their raw axes.
    SDL_JoystickSetVirtualAxis(p->joy, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(p->joy, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
}

} // namespace

namespace platform_internal {

bool StartSdlJoystick()
{
    if (g_started) return true;
    if (g_failed || NullBackend()) return false;
    // The pads' own state stays true while the window is in the background;
    // the reads above answer "released" then.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) {
        PlatformLog(std::string("No joystick support: ") + SDL_GetError());
        g_failed = true;
        return false;
    }
    SDL_JoystickEventState(SDL_ENABLE);
    SDL_GameControllerEventState(SDL_ENABLE);
    g_started = true;
    AttachTestJoystick();
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Attach(i);
    return true;
}

bool JoystickStarted() { return g_started; }

void SetJoysticksFocused(bool focused) { g_unfocused = !focused; }

void HandleJoystickEvent(const SDL_Event& e)
{
    if (!g_started) return;
    switch (e.type) {
    case SDL_JOYDEVICEADDED:
        Attach(e.jdevice.which);
        break;
    case SDL_JOYDEVICEREMOVED:
        Detach(e.jdevice.which);
        break;
    case SDL_JOYBUTTONDOWN:
        if (Pad* p = PadById(e.jbutton.which); p && !p->pad) CountHit(*p, e.jbutton.button);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        if (Pad* p = PadById(e.cbutton.which); p && p->pad) CountHit(*p, ControllerButtonNumber(e.cbutton.button));
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (Pad* p = PadById(e.caxis.which); p && p->pad) {
            int side = e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT    ? 0
                       : e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT ? 1
                                                                           : -1;
            if (side < 0) break;
            bool down = e.caxis.value > kTriggerHalf;
            if (down && !p->triggerDown[side]) CountHit(*p, side == 0 ? kLeftTriggerButton : kRightTriggerButton);
            p->triggerDown[side] = down;
        }
        break;
    }
}

} // namespace platform_internal

int JoyCount()
{
    if (!platform_internal::StartSdlJoystick()) return 0;
    PollSystem();
    return static_cast<int>(std::count_if(g_pads.begin(), g_pads.end(), [](const Pad& p) { return p.joy; }));
}

std::string JoyName(int port)
{
    Pad* p = PadAt(port);
    const char* n = p ? SDL_JoystickName(p->joy) : nullptr;
    return n ? n : "";
}

float JoyX(int port) { return Axis(port, SDL_CONTROLLER_AXIS_LEFTX, 0); }
float JoyY(int port) { return Axis(port, SDL_CONTROLLER_AXIS_LEFTY, 1); }
float JoyZ(int port) { return Axis(port, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 2); }
float JoyR(int port) { return Axis(port, SDL_CONTROLLER_AXIS_RIGHTY, 3); }
float JoyU(int port) { return Axis(port, SDL_CONTROLLER_AXIS_RIGHTX, 4); }
float JoyV(int port) { return Axis(port, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 5); }

float JoyHat(int port)
{
    Pad* p = PadAt(port);
    if (!p) return -1;
    Uint8 hat = 0;
    if (p->pad) {
        auto on = [p](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(p->pad, b) != 0; };
        if (on(SDL_CONTROLLER_BUTTON_DPAD_UP)) hat |= SDL_HAT_UP;
        if (on(SDL_CONTROLLER_BUTTON_DPAD_DOWN)) hat |= SDL_HAT_DOWN;
        if (on(SDL_CONTROLLER_BUTTON_DPAD_LEFT)) hat |= SDL_HAT_LEFT;
        if (on(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) hat |= SDL_HAT_RIGHT;
    } else {
        if (SDL_JoystickNumHats(p->joy) < 1) return -1;
        hat = SDL_JoystickGetHat(p->joy, 0);
    }
    switch (hat) {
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
    if (!p || button < 0) return false;
    if (p->pad) {
        if (button == kLeftTriggerButton)
            return SDL_GameControllerGetAxis(p->pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kTriggerHalf;
        if (button == kRightTriggerButton)
            return SDL_GameControllerGetAxis(p->pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerHalf;
        SDL_GameControllerButton b = ControllerButtonOf(button);
        return b != SDL_CONTROLLER_BUTTON_INVALID && SDL_GameControllerGetButton(p->pad, b);
    }
    return button < SDL_JoystickNumButtons(p->joy) && SDL_JoystickGetButton(p->joy, button);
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
