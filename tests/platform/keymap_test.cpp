#include "platform/input.h"

#include <gtest/gtest.h>

// USB HID usage ids (SDL's scancodes) and key symbols of a US layout.
struct KeyCase {
    const char* name;
    int scancode;
    int keycode;
    int vk;
};

TEST(KeyMap, KeysTheProgramUsesGetTheirWindowsCodes)
{
    const int kSpecial = 1 << 30;   // SDL marks non-character key symbols with this bit
    const KeyCase cases[] = {
        {"Escape", 41, 27, 27},
        {"Enter", 40, 13, 13},
        {"keypad Enter", 88, kSpecial | 88, 13},
        {"Backspace", 42, 8, 8},
        {"Tab", 43, 9, 9},
        {"Space", 44, ' ', 32},
        {"Left", 80, kSpecial | 80, 37},
        {"Up", 82, kSpecial | 82, 38},
        {"Right", 79, kSpecial | 79, 39},
        {"Down", 81, kSpecial | 81, 40},
        {"Home", 74, kSpecial | 74, 36},
        {"End", 77, kSpecial | 77, 35},
        {"Delete", 76, 127, 46},
        {"Page Up", 75, kSpecial | 75, 33},
        {"F1", 58, kSpecial | 58, 112},
        {"F5", 62, kSpecial | 62, 116},
        {"F12", 69, kSpecial | 69, 123},
        {"A", 4, 'a', 65},
        {"C", 6, 'c', 67},
        {"P", 19, 'p', 80},
        {"X", 27, 'x', 88},
        {"Z", 29, 'z', 90},
        {"3", 32, '3', 51},
        {"5", 34, '5', 53},
        {"0", 39, '0', 48},
        {"Left Shift", 225, kSpecial | 225, 160},
        {"Right Shift", 229, kSpecial | 229, 161},
        {"Left Ctrl", 224, kSpecial | 224, 162},
        {"Right Ctrl", 228, kSpecial | 228, 163},
        {"Left Alt", 226, kSpecial | 226, 164},
        {"keypad 0", 98, kSpecial | 98, 96},
        {"keypad +", 87, kSpecial | 87, 107},
        {"keypad /", 84, kSpecial | 84, 111},
        {"Minus", 45, '-', 189},
        {"Comma", 54, ',', 188},
        {"Backslash", 49, '\\', 226},
    };
    for (const auto& c : cases) EXPECT_EQ(VirtualKeyFromSdl(c.scancode, c.keycode), c.vk) << c.name;
}

TEST(KeyMap, LettersFollowTheLayout)
{
    // On a German layout the key right of T types "z": it is KEY_Z there.
    EXPECT_EQ(VirtualKeyFromSdl(28 /* position of US "Y" */, 'z'), KEY_Z);
    // An unknown key has no code.
    EXPECT_EQ(VirtualKeyFromSdl(0, 0), 0);
}
