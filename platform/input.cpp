// Polled keyboard and mouse state. The system event pump (events.cpp) and
// tests feed it through the Post... functions.
#include "platform/input.h"

#include "platform/internal.h"
#include "platform/system.h"

#include <array>
#include <deque>

namespace {

struct KeyState {
    std::array<bool, KEY_MAX> down{};
    std::array<int, KEY_MAX> hits{};
};

struct MouseState {
    int x = 0, y = 0, z = 0;
    int lastX = 0, lastY = 0, lastZ = 0;   // for the speed queries
    std::array<bool, 4> down{};
    std::array<int, 4> hits{};
    // A press nobody has read yet, and its release waiting for that read.
    std::array<bool, 4> unseen{};
    std::array<bool, 4> releaseWaits{};
    // A press MouseWentDown has not told of yet.
    std::array<bool, 4> wentDown{};
    // Where each button last came up.
    std::array<int, 4> upX{}, upY{};
    bool visible = true;
};

KeyState g_keys;
MouseState g_mouse;
std::array<long, KEY_MAX> g_keyPresses{};   // never reset: see KeyPresses
std::deque<int> g_chars;
std::deque<int> g_pressOrder;   // keys in the order pressed, for WaitKey
int g_lastPoll = -1;

// Queries take the system's news first, at most once per millisecond.
void AutoPoll()
{
    if (NullBackend()) return;
    int now = MilliSecs();
    if (now == g_lastPoll) return;
    g_lastPoll = now;
    PollSystem();
}

bool ValidKey(int key) { return key > 0 && key < KEY_MAX; }
bool ValidButton(int b) { return b >= 1 && b <= 3; }

// The key codes of the left, right and middle mouse buttons (1, 2, 4), by
// button; 0 for none.
int MouseKeyCode(int button) { return button == 1 ? 1 : button == 2 ? 2 : button == 3 ? 4 : 0; }
int ButtonOfMouseKey(int key) { return key == 1 ? 1 : key == 2 ? 2 : key == 4 ? 3 : 0; }

// Appends the code points of UTF-8 text to the character queue (bytes that
// are not valid UTF-8 are taken as ISO-8859-1).
void QueueUtf8(const std::string& s)
{
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        int cp = c;
        bool ok = len > 0 && i + len <= s.size();
        if (ok && len > 1) {
            cp = c & (0xFF >> (len + 1));
            for (int k = 1; k < len; ++k) {
                unsigned char cc = static_cast<unsigned char>(s[i + k]);
                if ((cc & 0xC0) != 0x80) {
                    ok = false;
                    break;
                }
                cp = (cp << 6) | (cc & 0x3F);
            }
        }
        if (!ok) {
            cp = c;
            len = 1;
        }
        g_chars.push_back(cp);
        i += len;
    }
}

} // namespace

// --- Keyboard ---------------------------------------------------------------------

int KeyHit(int key)
{
    AutoPoll();
    if (!ValidKey(key)) return 0;
    int n = g_keys.hits[key];
    g_keys.hits[key] = 0;
    return n;
}

bool KeyDown(int key)
{
    AutoPoll();
    // Read as the mouse button is, so a quick click is seen here too, once.
    if (int b = ButtonOfMouseKey(key)) return MouseDown(b);
    return ValidKey(key) && g_keys.down[key];
}

long KeyPresses(int key)
{
    AutoPoll();
    return ValidKey(key) ? g_keyPresses[key] : 0;
}

void FlushKeys()
{
    PollSystem();
    g_keys = KeyState();
    g_chars.clear();
    g_pressOrder.clear();
}

int NextKeyPress()
{
    while (!g_pressOrder.empty()) {
        int k = g_pressOrder.front();
        g_pressOrder.pop_front();
        if (g_keys.hits[k] > 0) {
            --g_keys.hits[k];
            return k;
        }
    }
    return 0;
}

int WaitKey()
{
    for (;;) {
        PollSystem();
        if (const int k = NextKeyPress()) return k;
        if (NullBackend() || AppTerminate()) return 0;
        Delay(5);
    }
}

int GetChar()
{
    AutoPoll();
    if (g_chars.empty()) return 0;
    int c = g_chars.front();
    g_chars.pop_front();
    return c;
}

// --- Mouse -------------------------------------------------------------------------

int MouseX() { AutoPoll(); return g_mouse.x; }
int MouseY() { AutoPoll(); return g_mouse.y; }
int MouseZ() { AutoPoll(); return g_mouse.z; }

int MouseXSpeed()
{
    AutoPoll();
    int d = g_mouse.x - g_mouse.lastX;
    g_mouse.lastX = g_mouse.x;
    return d;
}

int MouseYSpeed()
{
    AutoPoll();
    int d = g_mouse.y - g_mouse.lastY;
    g_mouse.lastY = g_mouse.y;
    return d;
}

int MouseZSpeed()
{
    AutoPoll();
    int d = g_mouse.z - g_mouse.lastZ;
    g_mouse.lastZ = g_mouse.z;
    return d;
}

int MouseHit(int button)
{
    AutoPoll();
    if (!ValidButton(button)) return 0;
    int n = g_mouse.hits[button];
    g_mouse.hits[button] = 0;
    return n;
}

bool MouseDown(int button)
{
    AutoPoll();
    if (!ValidButton(button)) return false;
    const bool down = g_mouse.down[button];
    g_mouse.unseen[button] = false;
    if (g_mouse.releaseWaits[button]) {
        // The press is read once, then its release takes effect.
        g_mouse.releaseWaits[button] = false;
        g_mouse.down[button] = false;
    }
    return down;
}

bool MouseWentDown(int button)
{
    AutoPoll();
    if (!ValidButton(button)) return false;
    const bool went = g_mouse.wentDown[button];
    g_mouse.wentDown[button] = false;
    return went;
}

bool MouseHeld(int button)
{
    AutoPoll();
    return ValidButton(button) && g_mouse.down[button] && !g_mouse.releaseWaits[button];
}

void MouseReleasePlace(int button, int& x, int& y)
{
    AutoPoll();
    const bool valid = ValidButton(button);
    x = valid ? g_mouse.upX[button] : g_mouse.x;
    y = valid ? g_mouse.upY[button] : g_mouse.y;
}

int WaitMouse()
{
    for (;;) {
        PollSystem();
        for (int b = 1; b <= 3; ++b)
            if (g_mouse.hits[b] > 0) {
                --g_mouse.hits[b];
                return b;
            }
        if (NullBackend() || AppTerminate()) return 0;
        Delay(5);
    }
}

void FlushMouse()
{
    PollSystem();
    g_mouse.down = {};
    g_mouse.hits = {};
    for (int b = 1; b <= 3; ++b) g_keys.hits[MouseKeyCode(b)] = 0;
    g_mouse.unseen = {};
    g_mouse.releaseWaits = {};
    g_mouse.wentDown = {};
}

namespace platform_internal {
void WarpMouse(int x, int y);
void ShowSystemPointer(bool on);
} // namespace platform_internal

void MoveMouse(int x, int y)
{
    g_mouse.x = x;
    g_mouse.y = y;
    if (!NullBackend()) platform_internal::WarpMouse(x, y);
}

void HideMouse()
{
    g_mouse.visible = false;
    if (!NullBackend()) platform_internal::ShowSystemPointer(false);
}

void ShowMouse()
{
    g_mouse.visible = true;
    if (!NullBackend()) platform_internal::ShowSystemPointer(true);
}

bool MouseVisible() { return g_mouse.visible; }

// --- Feeding ------------------------------------------------------------------------

void PostKeyDown(int key)
{
    if (!ValidKey(key)) return;
    if (!g_keys.down[key]) {
        ++g_keys.hits[key];
        ++g_keyPresses[key];
        g_pressOrder.push_back(key);
        if (g_pressOrder.size() > 64) g_pressOrder.pop_front();
    }
    g_keys.down[key] = true;
}

void PostKeyUp(int key)
{
    if (ValidKey(key)) g_keys.down[key] = false;
}

void PostText(const std::string& utf8) { QueueUtf8(utf8); }

void PostMouseMove(int x, int y)
{
    g_mouse.x = x;
    g_mouse.y = y;
}

void PostMouseDown(int button)
{
    if (!ValidButton(button)) return;
    if (!g_mouse.down[button] || g_mouse.releaseWaits[button]) {
        ++g_mouse.hits[button];
        ++g_keys.hits[MouseKeyCode(button)];
        g_mouse.wentDown[button] = true;
    }
    g_mouse.down[button] = true;
    g_mouse.unseen[button] = true;
    g_mouse.releaseWaits[button] = false;
}

void PostMouseUp(int button)
{
    if (!ValidButton(button)) return;
    g_mouse.upX[button] = g_mouse.x;
    g_mouse.upY[button] = g_mouse.y;
    // A press and release that both come between two reads (a quick click on
    // a slow frame) would be missed by whatever reads the button once a
    // frame: the press stays down until it has been read once.
    if (g_mouse.down[button] && g_mouse.unseen[button])
        g_mouse.releaseWaits[button] = true;
    else
        g_mouse.down[button] = false;
}

void PostMouseWheel(int steps) { g_mouse.z += steps; }

void ReleaseHeldInput()
{
    g_keys.down = {};
    g_mouse.down = {};
    g_mouse.unseen = {};
    g_mouse.releaseWaits = {};
    g_mouse.wentDown = {};
    g_mouse.upX.fill(g_mouse.x);
    g_mouse.upY.fill(g_mouse.y);
}

void ResetInput()
{
    g_keys = KeyState();
    bool visible = g_mouse.visible;
    g_mouse = MouseState();
    g_mouse.visible = visible;
    g_chars.clear();
    g_pressOrder.clear();
}

namespace platform_internal {

// Shift, Control and Alt without a side: held while either side is.
void PostGenericKey(int key, bool down)
{
    if (!ValidKey(key)) return;
    if (down && !g_keys.down[key]) {
        ++g_keys.hits[key];
        ++g_keyPresses[key];
    }
    g_keys.down[key] = down;
}

void SetMousePosition(int x, int y) { PostMouseMove(x, y); }
} // namespace platform_internal
