// The SDL event pump: system events into the input state and system flags.
#include "platform/input.h"
#include "platform/internal.h"
#include "platform/system.h"

#include <SDL.h>

#include <cmath>

namespace platform_internal {
void HandleJoystickEvent(const SDL_Event& e);
bool JoystickStarted();
void SetJoysticksFocused(bool focused);
} // namespace platform_internal

namespace {

// SDL numbers middle 2 and right 3; here right is 2 and middle 3. Other buttons give 0, which the
// caller drops.
int MouseButton(Uint8 sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    }
    return 0;
}

void MoveTo(int wx, int wy)
{
    // Floor, not truncation: a logical x of -0.5 becomes -1, whereas a plain int cast would give 0
    // and place the pointer inside the edge.
    float lx, ly;
    platform_internal::WindowToLogical(float(wx), float(wy), lx, ly);
    PostMouseMove(int(std::floor(lx)), int(std::floor(ly)));
}

// Shift, Control and Alt are also reported without their side.
void UpdateGenericKeys()
{
    // The modifier state covers both sides, so releasing left Shift while right Shift is down
    // keeps KEY_SHIFT held.
    SDL_Keymod mod = SDL_GetModState();
    platform_internal::PostGenericKey(KEY_SHIFT, (mod & KMOD_SHIFT) != 0);
    platform_internal::PostGenericKey(KEY_CONTROL, (mod & KMOD_CTRL) != 0);
    platform_internal::PostGenericKey(KEY_ALT, (mod & KMOD_ALT) != 0);
}

} // namespace

namespace {

// Running total of keyboard, text and mouse events; nothing here resets it, so compare two
// readings to detect new input.
long gInputEvents = 0;

} // namespace

long InputEventCount() { return gInputEvents; }

namespace platform_internal {

void PumpSdlEvents()
{
    // SDL's queue is polled once video or joysticks are running; headless programs return here.
    if (!SdlVideoStarted() && !JoystickStarted()) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        // Counted before any filtering, so key repeats and unmapped buttons add to the total too.
        case SDL_MOUSEWHEEL: ++gInputEvents; break;
        default: break;
        }
        switch (e.type) {
        case SDL_QUIT:
            RaiseSystemEvent(SystemEvent::Quit);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_CLOSE: RaiseSystemEvent(SystemEvent::WindowClose); break;
            // Minimising can deliver both events, so these calls may repeat with the same values.
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
                // Keys released elsewhere never reach us: nothing stays held.
                ReleaseHeldInput();
                SetJoysticksFocused(false);
                SetSuspended(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED:
                SetJoysticksFocused(true);
                SetSuspended(false);
                break;
            // SDL sends this for resizes by the user and by the program alike. The window code is
            // updated before the event is raised.
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                WindowSizeChanged();
                RaiseSystemEvent(SystemEvent::WindowResized);
                break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key posts a single key down; its repeated characters still arrive through
            // SDL_TEXTINPUT.
            if (e.key.repeat) break;
            int vk = VirtualKeyFromSdl(e.key.keysym.scancode, e.key.keysym.sym);
            if (vk) {
                if (e.type == SDL_KEYDOWN) PostKeyDown(vk);
                else PostKeyUp(vk);
            }
            UpdateGenericKeys();
            break;
        }
        case SDL_TEXTINPUT:
            PostText(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            MoveTo(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // The position goes first, so the button is posted with the pointer already where the
            // click happened.
            MoveTo(e.button.x, e.button.y);
            int b = MouseButton(e.button.button);
            if (!b) break;
            if (e.type == SDL_MOUSEBUTTONDOWN) PostMouseDown(b);
            else PostMouseUp(b);
            break;
        }
        case SDL_MOUSEWHEEL: {
            int steps = e.wheel.y;
            // Flipped ("natural") scrolling reports the opposite sign; negating it gives the same
            // direction on either setting.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            PostMouseWheel(steps);
            break;
        }
        default:
            // Receives every event type not matched above, not just joystick ones.
            HandleJoystickEvent(e);
            break;
        }
    }
}

} // namespace platform_internal
