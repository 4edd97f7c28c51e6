#pragma once
// Display names of the keys and mouse buttons a match control can be given,
// by key code (Windows virtual-key codes, as the polled input numbers them),
// in the current language ("key_" language texts).
#include <array>
#include <string>

constexpr int kKeyNameCount = 300;
extern std::array<std::string, kKeyNameCount> keystring;

// Builds keystring from the language texts (after the language file is
// loaded); codes without a key name hold "".
void SetUpKeyNames();
// keystring[code], or "" for a code outside 0..299.
const std::string& KeyName(int code);
// The language key of a code ("key_A"), "" for a code without a name.
std::string KeyNameKey(int code);
