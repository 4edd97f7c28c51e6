#pragma once
// Polled input: keyboard, mouse, typed characters and joysticks.
//
// Keys are numbered as the Windows virtual-key codes (KEY_ESCAPE 27,
// KEY_ENTER 13, arrows 37..40, letters 65..90, digits 48..57, F1.. 112..,
// KEY_LCONTROL 162, ...). For each key the layer keeps whether it is held
// and how many times it was pressed since KeyHit last asked about it.
// Auto-repeat adds neither. Mouse buttons are 1 left, 2 right, 3 middle;
// as keys they are the codes 1, 2 and 4 (KeyDown and KeyHit answer them).
//
// Queries process pending system events first (at most once per
// millisecond), so polling loops need no extra call.
#include <string>

enum : int {
    KEY_LBUTTON = 1, KEY_RBUTTON = 2, KEY_MBUTTON = 4,
    KEY_BACKSPACE = 8, KEY_TAB = 9, KEY_CLEAR = 12, KEY_ENTER = 13, KEY_RETURN = 13,
    KEY_SHIFT = 16, KEY_CONTROL = 17, KEY_ALT = 18, KEY_PAUSE = 19, KEY_CAPSLOCK = 20,
    KEY_ESCAPE = 27, KEY_SPACE = 32,
    KEY_PAGEUP = 33, KEY_PAGEDOWN = 34, KEY_END = 35, KEY_HOME = 36,
    KEY_LEFT = 37, KEY_UP = 38, KEY_RIGHT = 39, KEY_DOWN = 40,
    KEY_SELECT = 41, KEY_PRINT = 42, KEY_EXECUTE = 43, KEY_SCREEN = 44,
    KEY_INSERT = 45, KEY_DELETE = 46, KEY_HELP = 47,
    KEY_0 = 48, KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9,
    KEY_A = 65, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I, KEY_J, KEY_K,
    KEY_L, KEY_M, KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R, KEY_S, KEY_T, KEY_U, KEY_V,
    KEY_W, KEY_X, KEY_Y, KEY_Z,
    KEY_LSYS = 91, KEY_RSYS = 92,
    KEY_NUM0 = 96, KEY_NUM1, KEY_NUM2, KEY_NUM3, KEY_NUM4, KEY_NUM5, KEY_NUM6,
    KEY_NUM7, KEY_NUM8, KEY_NUM9,
    KEY_NUMMULTIPLY = 106, KEY_NUMADD = 107, KEY_SEPARATOR = 108, KEY_NUMSUBTRACT = 109,
    KEY_NUMDECIMAL = 110, KEY_NUMDIVIDE = 111,
    KEY_F1 = 112, KEY_F2, KEY_F3, KEY_F4, KEY_F5, KEY_F6, KEY_F7, KEY_F8, KEY_F9,
    KEY_F10, KEY_F11, KEY_F12,
    KEY_NUMLOCK = 144, KEY_SCROLL = 145,
    KEY_LSHIFT = 160, KEY_RSHIFT = 161, KEY_LCONTROL = 162, KEY_RCONTROL = 163,
    KEY_LALT = 164, KEY_RALT = 165,
    KEY_SEMICOLON = 186, KEY_EQUALS = 187, KEY_COMMA = 188, KEY_MINUS = 189,
    KEY_PERIOD = 190, KEY_SLASH = 191, KEY_TILDE = 192,
    KEY_OPENBRACKET = 219, KEY_CLOSEBRACKET = 221, KEY_QUOTES = 222,
    KEY_BACKSLASH = 226,   // both the US and the ISO backslash key
    KEY_MAX = 256,
};

// --- Keyboard ------------------------------------------------------------------

// Presses since the last KeyHit of this key (then resets it to 0).
int KeyHit(int key);
bool KeyDown(int key);
// Presses of the key so far, never reset (not by KeyHit or a flush): a loop
// that compares it with the count it saw last finds a quick tap that came
// and went between two of its frames, and takes the press from no other
// reader.
long KeyPresses(int key);
// Forgets every press, held key and queued character.
void FlushKeys();
// Waits for a key press and returns its code; a headless program (null
// backend) returns a pending press or 0 at once.
int WaitKey();
// The oldest key press not yet taken (as WaitKey takes it), 0 when none:
// for a caller that must keep drawing while it waits.
int NextKeyPress();
// The next typed character (a Unicode code point) from the queue, 0 when
// empty. Fed by the system's text input, so it follows the keyboard layout.
int GetChar();

// Keyboard, typed-text and mouse events the system has delivered so far
// (a loop tells from it whether anybody is at the controls).
long InputEventCount();

// --- Mouse ---------------------------------------------------------------------

int MouseX();
int MouseY();
// The wheel's position: the sum of all wheel steps so far (up is +1).
int MouseZ();
int MouseXSpeed();      // movement since the last call
int MouseYSpeed();
int MouseZSpeed();
int MouseHit(int button);
bool MouseDown(int button);
// Whether the button went down since the last time this was asked (a press
// released again since counts too). Only this question clears it: the GUI
// asks once a frame, so that a quick click is its buttons' whoever else read
// MouseDown first.
bool MouseWentDown(int button);
// Whether the button is held now (the release of a quick click waiting for
// its one read counts as up), changing nothing that the others read.
bool MouseHeld(int button);
// Where the pointer was when the button last came up (or held input was let
// go): a slow frame may see the release with the pointer already moved on.
void MouseReleasePlace(int button, int& x, int& y);
int WaitMouse();
void FlushMouse();
// Moves the pointer (window coordinates).
void MoveMouse(int x, int y);
void HideMouse();
void ShowMouse();
bool MouseVisible();

// --- Joysticks -------------------------------------------------------------------
// Ports count from 0. Axes are -1..1; a port without a joystick reads 0.

// Number of joysticks attached (starts joystick support on first use).
int JoyCount();
std::string JoyName(int port = 0);
float JoyX(int port = 0);
float JoyY(int port = 0);
float JoyZ(int port = 0);
float JoyR(int port = 0);
float JoyU(int port = 0);
float JoyV(int port = 0);
// The first hat: -1 centred, else 0 up, 0.125 up-right, ... 0.875 up-left.
float JoyHat(int port = 0);
bool JoyDown(int button, int port = 0);
int JoyHit(int button, int port = 0);
// Forgets presses of one port, or of every port with -1.
void FlushJoy(int port = -1);

// --- Feeding input ------------------------------------------------------------------
// The system event pump calls these; tests and tools may call them too.

void PostKeyDown(int key);
void PostKeyUp(int key);
void PostText(const std::string& utf8);
void PostMouseMove(int x, int y);
void PostMouseDown(int button);
void PostMouseUp(int button);
void PostMouseWheel(int steps);
// Releases every held key and mouse button (the window lost the focus);
// presses not yet asked about stay counted (MouseHit), but a press nobody
// read is no click.
void ReleaseHeldInput();
// Forgets all input state (keys, mouse buttons, wheel, characters).
void ResetInput();

// The key code for an SDL key: scancode is the USB HID usage id (as SDL's
// scancodes are), keycode the layout's key symbol; letters and digits follow
// the layout, every other key its position. 0 for keys without a code.
int VirtualKeyFromSdl(int scancode, int keycode);
