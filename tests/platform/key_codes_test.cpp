// Every key code that has a name to show comes from some SDL key or mouse
// button, and each SDL key gives the code its name says.
#include "app/key_names.h"
#include "platform/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// One expected mapping: the SDL scancode, the program's key code for it, and the name without its
// "key_" prefix.
struct Row {
    int scancode;
    int code;
    std::string name;
};

// Builds the expected table: 50 irregular keys written out, then 26 letters, 10 digits, 10 numpad
// digits and 12 function keys made by loops, 108 rows in all.
std::vector<Row> KeyboardRows()
{
    // Codes 108 and 111 share the name "Numpad/", so a name alone does not identify a code.
    std::vector<Row> rows = {
        {SDL_SCANCODE_BACKSPACE, 8, "Backspace"},     {SDL_SCANCODE_TAB, 9, "Tab"},
        {SDL_SCANCODE_CLEAR, 12, "Clear"},            {SDL_SCANCODE_RETURN, 13, "Enter"},
        {SDL_SCANCODE_PAUSE, 19, "Pause"},            {SDL_SCANCODE_CAPSLOCK, 20, "CapsLock"},
        {SDL_SCANCODE_ESCAPE, 27, "Escape"},          {SDL_SCANCODE_SPACE, 32, "Space"},
        {SDL_SCANCODE_PAGEUP, 33, "PageUp"},          {SDL_SCANCODE_PAGEDOWN, 34, "PageDown"},
        {SDL_SCANCODE_END, 35, "End"},                {SDL_SCANCODE_HOME, 36, "Home"},
        {SDL_SCANCODE_LEFT, 37, "CursorLeft"},        {SDL_SCANCODE_UP, 38, "CursorUp"},
        {SDL_SCANCODE_RIGHT, 39, "CursorRight"},      {SDL_SCANCODE_DOWN, 40, "CursorDown"},
        {SDL_SCANCODE_SELECT, 41, "Select"},          {SDL_SCANCODE_SYSREQ, 42, "Print"},
        {SDL_SCANCODE_EXECUTE, 43, "Execute"},        {SDL_SCANCODE_PRINTSCREEN, 44, "Screen"},
        {SDL_SCANCODE_INSERT, 45, "Insert"},          {SDL_SCANCODE_DELETE, 46, "Delete"},
        {SDL_SCANCODE_HELP, 47, "Help"},              {SDL_SCANCODE_LGUI, 91, "SyskeyLeft"},
        {SDL_SCANCODE_RGUI, 92, "SyskeyRight"},       {SDL_SCANCODE_KP_MULTIPLY, 106, "Numpad*"},
        {SDL_SCANCODE_KP_PLUS, 107, "Numpad+"},       {SDL_SCANCODE_KP_COMMA, 108, "Numpad/"},
        {SDL_SCANCODE_KP_MINUS, 109, "Numpad-"},      {SDL_SCANCODE_KP_PERIOD, 110, "Numpad."},
        {SDL_SCANCODE_KP_DIVIDE, 111, "Numpad/"},     {SDL_SCANCODE_NUMLOCKCLEAR, 144, "NumLock"},
        {SDL_SCANCODE_SCROLLLOCK, 145, "ScrollLock"}, {SDL_SCANCODE_LSHIFT, 160, "ShiftLeft"},
        {SDL_SCANCODE_RSHIFT, 161, "ShiftRight"},     {SDL_SCANCODE_LCTRL, 162, "ControlLeft"},
        {SDL_SCANCODE_RCTRL, 163, "ControlRight"},    {SDL_SCANCODE_LALT, 164, "AltKeyLeft"},
        {SDL_SCANCODE_RALT, 165, "AltKeyRight"},      {SDL_SCANCODE_SEMICOLON, 186, "Semi-Colon"},
        {SDL_SCANCODE_EQUALS, 187, "Equals"},         {SDL_SCANCODE_COMMA, 188, "Comma"},
        {SDL_SCANCODE_MINUS, 189, "Minus"},           {SDL_SCANCODE_PERIOD, 190, "Period"},
        {SDL_SCANCODE_SLASH, 191, "Slash"},           {SDL_SCANCODE_GRAVE, 192, "Tilde"},
        {SDL_SCANCODE_LEFTBRACKET, 219, "BracketOpen"}, {SDL_SCANCODE_RIGHTBRACKET, 221, "BracketClose"},
        {SDL_SCANCODE_APOSTROPHE, 222, "Quote"},      {SDL_SCANCODE_BACKSLASH, 226, "Backslash"},
    };
    // SDL numbers the letters in a row, as the key codes do: i = 25 gives code 90 and "Z".
    for (int i = 0; i < 26; ++i) rows.push_back({SDL_SCANCODE_A + i, 65 + i, std::string(1, char('A' + i))});
    // SDL places 0 after 9, while the key codes place it before 1, so it needs a row of its own.
    // The numpad below is alike.
    rows.push_back({SDL_SCANCODE_0, 48, "0"});
    for (int i = 1; i <= 9; ++i) rows.push_back({SDL_SCANCODE_1 + i - 1, 48 + i, std::to_string(i)});
    rows.push_back({SDL_SCANCODE_KP_0, 96, "Numpad0"});
    for (int i = 1; i <= 9; ++i) rows.push_back({SDL_SCANCODE_KP_1 + i - 1, 96 + i, "Numpad" + std::to_string(i)});
    // F1 is 112 and F12 is 123.
    for (int i = 0; i < 12; ++i) rows.push_back({SDL_SCANCODE_F1 + i, 112 + i, "F" + std::to_string(i + 1)});
    return rows;
}

// The key symbol of a US layout.
int UsKeycode(int scancode)
{
    // Letters give the small letter's character, as SDL key symbols do, not the capital whose
    // value the key code has.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 'a' + (scancode - SDL_SCANCODE_A);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return '1' + (scancode - SDL_SCANCODE_1);
    if (scancode == SDL_SCANCODE_0) return '0';
    // Any other key gets its scancode with SDL's marker bit set. Punctuation therefore carries no
    // character here, and its code has to be found from the scancode.
    return SDL_SCANCODE_TO_KEYCODE(scancode);
}

// Checks both directions: each row's key gives its code and that code its name, then each named
// code must be among those reached. A new named code needs a row in the table or an entry in the
// starting set.
TEST(KeyCodes, EveryNamedCodeComesFromAKeyOrAMouseButton)
{
    // These six codes have no row in the keyboard table, so they are entered by hand.
    std::set<int> reached = {1, 2, 4,     // the mouse buttons (KeyDown and KeyHit)
                             16, 17, 18}; // Shift, Control, Alt: either side (the event pump)
    for (const Row& r : KeyboardRows()) {
        EXPECT_EQ(VirtualKeyFromSdl(r.scancode, UsKeycode(r.scancode)), r.code) << SDL_GetScancodeName(SDL_Scancode(r.scancode));
        EXPECT_EQ(KeyNameKey(r.code), "key_" + r.name) << r.code;
        reached.insert(r.code);
    }
    int named = 0;
    for (int code = 0; code < kKeyNameCount; ++code) {
        // Codes without a name are gaps in the numbering and need no key.
        if (KeyNameKey(code).empty()) continue;
        ++named;
        EXPECT_TRUE(reached.count(code)) << "no key gives " << code << " " << KeyNameKey(code);
    }
    // 108 rows and the 6 codes entered by hand make 114. The exact count also catches a name that
    // has gone missing, which the loop would skip silently.
    EXPECT_EQ(named, 114);
    // The mouse buttons and plain Shift are not in the table, so their names are checked here.
    EXPECT_EQ(KeyNameKey(1), "key_LeftMouseButton");
    EXPECT_EQ(KeyNameKey(2), "key_RightMouseButton");
    EXPECT_EQ(KeyNameKey(4), "key_MiddleMouseButton");
    EXPECT_EQ(KeyNameKey(16), "key_Shift");
}

} // namespace
