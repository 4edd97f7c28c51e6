// SDL keys onto the Windows virtual-key codes the program uses.
#include "platform/input.h"

#include <SDL.h>

// Turns a key's two SDL codes into one Windows virtual-key code. The keycode, which follows the
// keyboard layout, decides first: on a French layout the key at the Q position types "a" and gives
// KEY_A. The scancode, which names the physical position, decides the rest: on a Cyrillic layout,
// whose letters lie outside a to z, the key at the A position still gives KEY_A. Punctuation,
// keypad and control keys go by position alone.
int VirtualKeyFromSdl(int scancode, int keycode)
{
    // Letters and digits follow the layout (the key that types "Z" is KEY_Z).
    if (keycode >= SDLK_a && keycode <= SDLK_z) return KEY_A + (keycode - SDLK_a);
    if (keycode >= SDLK_0 && keycode <= SDLK_9) return KEY_0 + (keycode - SDLK_0);

    switch (static_cast<SDL_Scancode>(scancode)) {
    // Case ranges are a GNU extension that GCC and Clang accept. They rely on SDL numbering the
    // letters without gaps.
    case SDL_SCANCODE_A ... SDL_SCANCODE_Z: return KEY_A + (scancode - SDL_SCANCODE_A);
    // Reached when the digit row types something else, as on a French layout without Shift. SDL
    // numbers this row 1 to 9 and then 0, so 0 needs a case of its own.
    case SDL_SCANCODE_1 ... SDL_SCANCODE_9: return KEY_1 + (scancode - SDL_SCANCODE_1);
    case SDL_SCANCODE_0: return KEY_0;
    case SDL_SCANCODE_RETURN: return KEY_ENTER;
    case SDL_SCANCODE_ESCAPE: return KEY_ESCAPE;
    case SDL_SCANCODE_BACKSPACE: return KEY_BACKSPACE;
    case SDL_SCANCODE_TAB: return KEY_TAB;
    case SDL_SCANCODE_SPACE: return KEY_SPACE;
    case SDL_SCANCODE_MINUS: return KEY_MINUS;
    case SDL_SCANCODE_EQUALS: return KEY_EQUALS;
    case SDL_SCANCODE_LEFTBRACKET: return KEY_OPENBRACKET;
    case SDL_SCANCODE_RIGHTBRACKET: return KEY_CLOSEBRACKET;
    case SDL_SCANCODE_BACKSLASH: return KEY_BACKSLASH;
    case SDL_SCANCODE_NONUSHASH: return KEY_BACKSLASH;
    case SDL_SCANCODE_SEMICOLON: return KEY_SEMICOLON;
    case SDL_SCANCODE_APOSTROPHE: return KEY_QUOTES;
    case SDL_SCANCODE_GRAVE: return KEY_TILDE;
    case SDL_SCANCODE_COMMA: return KEY_COMMA;
    case SDL_SCANCODE_PERIOD: return KEY_PERIOD;
    case SDL_SCANCODE_SLASH: return KEY_SLASH;
    case SDL_SCANCODE_CAPSLOCK: return KEY_CAPSLOCK;
    // F13 and up sit in a separate block of scancodes, so they can't join this range and give 0.
    case SDL_SCANCODE_F1 ... SDL_SCANCODE_F12: return KEY_F1 + (scancode - SDL_SCANCODE_F1);
    // Print Screen is the Windows "snapshot" key; SysRq stands in for the
    // old Print key, which PC keyboards lack.
    case SDL_SCANCODE_PRINTSCREEN: return KEY_SCREEN;
    case SDL_SCANCODE_SYSREQ: return KEY_PRINT;
    case SDL_SCANCODE_KP_COMMA: return KEY_SEPARATOR;
    case SDL_SCANCODE_SEPARATOR: return KEY_SEPARATOR;
    case SDL_SCANCODE_SCROLLLOCK: return KEY_SCROLL;
    case SDL_SCANCODE_PAUSE: return KEY_PAUSE;
    case SDL_SCANCODE_INSERT: return KEY_INSERT;
    case SDL_SCANCODE_HOME: return KEY_HOME;
    case SDL_SCANCODE_PAGEUP: return KEY_PAGEUP;
    case SDL_SCANCODE_DELETE: return KEY_DELETE;
    case SDL_SCANCODE_END: return KEY_END;
    case SDL_SCANCODE_PAGEDOWN: return KEY_PAGEDOWN;
    case SDL_SCANCODE_RIGHT: return KEY_RIGHT;
    case SDL_SCANCODE_LEFT: return KEY_LEFT;
    case SDL_SCANCODE_DOWN: return KEY_DOWN;
    case SDL_SCANCODE_UP: return KEY_UP;
    case SDL_SCANCODE_NUMLOCKCLEAR: return KEY_NUMLOCK;
    case SDL_SCANCODE_KP_DIVIDE: return KEY_NUMDIVIDE;
    case SDL_SCANCODE_KP_MULTIPLY: return KEY_NUMMULTIPLY;
    case SDL_SCANCODE_KP_MINUS: return KEY_NUMSUBTRACT;
    case SDL_SCANCODE_KP_PLUS: return KEY_NUMADD;
    case SDL_SCANCODE_KP_ENTER: return KEY_ENTER;
    // The keypad also runs 1 to 9 and then 0. Keypad 3 gives KEY_NUM1 + 2, whether Num Lock is on
    // or off, since only the position is looked at.
    case SDL_SCANCODE_KP_1 ... SDL_SCANCODE_KP_9: return KEY_NUM1 + (scancode - SDL_SCANCODE_KP_1);
    case SDL_SCANCODE_KP_0: return KEY_NUM0;
    case SDL_SCANCODE_KP_PERIOD: return KEY_NUMDECIMAL;
    case SDL_SCANCODE_NONUSBACKSLASH: return KEY_BACKSLASH;
    case SDL_SCANCODE_EXECUTE: return KEY_EXECUTE;
    case SDL_SCANCODE_HELP: return KEY_HELP;
    case SDL_SCANCODE_SELECT: return KEY_SELECT;
    case SDL_SCANCODE_CLEAR: return KEY_CLEAR;
    case SDL_SCANCODE_KP_CLEAR: return KEY_CLEAR;
    // Left and right modifiers keep separate codes here, so code that wants either Shift has to
    // test both.
    case SDL_SCANCODE_LCTRL: return KEY_LCONTROL;
    case SDL_SCANCODE_LSHIFT: return KEY_LSHIFT;
    case SDL_SCANCODE_LALT: return KEY_LALT;
    case SDL_SCANCODE_LGUI: return KEY_LSYS;
    case SDL_SCANCODE_RCTRL: return KEY_RCONTROL;
    case SDL_SCANCODE_RSHIFT: return KEY_RSHIFT;
    case SDL_SCANCODE_RALT: return KEY_RALT;
    case SDL_SCANCODE_RGUI: return KEY_RSYS;
    default: return 0;
    }
}
