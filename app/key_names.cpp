/*
 * Prepares the display names of keyboard and mouse codes and hands them out by number.
 * SetUpKeyNames fills keystring with language texts found through KeyNameKey, and KeyName only
 * reads it, so the setup must run first, and again for the names to follow a change of language.
 */
#include "app/key_names.h"

#include "app/locale.h"

// Indexed by key code; an entry is empty before SetUpKeyNames and for codes without a name.
std::array<std::string, kKeyNameCount> keystring;

namespace {

// A code outside the consecutive runs that KeyNameKey computes, with its language key.
struct Single {
    int code;
    const char* key;
};

// lang-keys
const Single kSingles[] = {
    {1, "key_LeftMouseButton"}, {2, "key_RightMouseButton"}, {4, "key_MiddleMouseButton"},
    {8, "key_Backspace"},       {9, "key_Tab"},              {12, "key_Clear"},
    {13, "key_Enter"},          {16, "key_Shift"},           {17, "key_Control"},
    {18, "key_Alt"},            {19, "key_Pause"},           {20, "key_CapsLock"},
    {27, "key_Escape"},         {32, "key_Space"},           {33, "key_PageUp"},
    {34, "key_PageDown"},       {35, "key_End"},             {36, "key_Home"},
    {37, "key_CursorLeft"},     {38, "key_CursorUp"},        {39, "key_CursorRight"},
    {40, "key_CursorDown"},     {41, "key_Select"},          {42, "key_Print"},
    {43, "key_Execute"},        {44, "key_Screen"},          {45, "key_Insert"},
    {46, "key_Delete"},         {47, "key_Help"},            {91, "key_SyskeyLeft"},
    {92, "key_SyskeyRight"},    {106, "key_Numpad*"},        {107, "key_Numpad+"},
    // Both 108 (the separator key) and 111 show as the divide key.
    {108, "key_Numpad/"},       {109, "key_Numpad-"},        {110, "key_Numpad."},
    {111, "key_Numpad/"},       {144, "key_NumLock"},        {145, "key_ScrollLock"},
    {160, "key_ShiftLeft"},     {161, "key_ShiftRight"},     {162, "key_ControlLeft"},
    {163, "key_ControlRight"},  {164, "key_AltKeyLeft"},     {165, "key_AltKeyRight"},
    {186, "key_Semi-Colon"},    {187, "key_Equals"},         {188, "key_Comma"},
    {189, "key_Minus"},         {190, "key_Period"},         {191, "key_Slash"},
    {192, "key_Tilde"},         {219, "key_BracketOpen"},    {221, "key_BracketClose"},
    {222, "key_Quote"},         {226, "key_Backslash"},
};

} // namespace

// Digits, letters, numpad digits and F keys are computed from their place in a run: 112 gives 112
// - 111 = 1, key_F1, and 97 gives key_Numpad1. Other codes are searched in kSingles, and one found
// nowhere yields an empty key.
std::string KeyNameKey(int code)
{
    if (code >= 48 && code <= 57) return "key_" + std::string(1, char('0' + code - 48));
    if (code >= 65 && code <= 90) return "key_" + std::string(1, char('A' + code - 65));
    if (code >= 96 && code <= 105) return "key_Numpad" + std::string(1, char('0' + code - 96));
    if (code >= 112 && code <= 123) return "key_F" + std::to_string(code - 111);
    for (const Single& s : kSingles)
        if (s.code == code) return s.key;
    return {};
}

void SetUpKeyNames()
{
    for (int code = 0; code < kKeyNameCount; ++code) {
        const std::string key = KeyNameKey(code);
        keystring[code] = key.empty() ? std::string() : GetLocaleText(key);
    }
}

// Returns a reference, so codes out of range need a static empty string that outlives the call.
const std::string& KeyName(int code)
{
    static const std::string none;
    if (code < 0 || code >= kKeyNameCount) return none;
    return keystring[code];
}
