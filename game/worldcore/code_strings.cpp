/*
 * Turns stored number codes into display text by using the code as an index into a table of
 * language keys and translating the key found there. The order of each table is therefore part of
 * the stored data: a key inserted in the middle would rename the codes after it. The composite
 * labels for positions, sides, injuries and fixtures join such pieces with fixed separators.
 */
#include "game/worldcore/code_strings.h"

#include "app/locale.h"
#include "app/text.h"

#include <array>

namespace {

std::string L(const char* key) { return GetLocaleText(key); }

// The text of codes[code] as a language key; "" outside the list.
template <std::size_t N>
std::string keyed(const std::array<const char*, N>& keys, int code)
{
    // The range test comes first, so the null test never reads past the array. A null entry marks
    // a code inside the table that has no text, such as classification 3.
    if (code < 0 || code >= static_cast<int>(N) || keys[static_cast<std::size_t>(code)] == nullptr)
        return "";
    return L(keys[static_cast<std::size_t>(code)]);
}

// lang-keys
constexpr std::array<const char*, 9> kPositionShort = {
    "None", "GK", "SW", "D", "DM", "M", "AM", "F", "S"};
// lang-keys
constexpr std::array<const char*, 9> kPositionLong = {
    "None", "Goal Keeper", "Sweeper", "Defender", "Defensive Midfielder",
    "Midfielder", "Attacking Midfielder", "Forward", "Striker"};

// Sides as indexes into the three names: left, right, centre.
constexpr std::array<std::array<int, 3>, 7> kSideParts = {{
    {0, -1, -1}, {1, -1, -1}, {2, -1, -1}, {0, 1, -1}, {0, 2, -1}, {2, 1, -1}, {0, 2, 1}}};
// lang-keys
constexpr std::array<const char*, 3> kSideShort = {"sla_Left", "sla_Right", "sla_Center"};
// lang-keys
constexpr std::array<const char*, 3> kSideLong = {"Left", "Right", "Center"};

// lang-keys
constexpr std::array<const char*, 31> kColours = {
    "White", "Red", "Blue", "Light Blue", "Purple", "Yellow", "Pink", "Green",
    "Orange", "Black", "Light Brown", "Brown", "Dark Brown", "Grey", "Dark Blue",
    "Sky Blue", "Dark Green", "Dark Red", "Khaki", "Light Yellow", "Lime", "Cream",
    "Light Grey", "Dark Grey", "Light Orange", "Teal", "Indigo", "Persian Indigo",
    "Flourescent Yellow", "Dark Pink", "Lilac"};

// Leaves out 0, whose key is "None", so an unset second position adds nothing to a label.
bool isPlayingPosition(int code) { return code >= 1 && code <= 8; }

} // namespace

std::string GetStringClassification(int classification)
{
    // lang-keys
    static constexpr std::array<const char*, 5> keys = {
        "Player", "Player-Manager", "Manager", nullptr, "Girlfriend"};
    return keyed(keys, classification);
}

std::string GetStringFoot(int foot)
{
    // lang-keys
    static constexpr std::array<const char*, 2> keys = {"Left", "Right"};
    return keyed(keys, foot);
}

std::string GetStringPositionName(int position) { return keyed(kPositionLong, position); }

std::string GetStringPositionOnly(int position, int second)
{
    // Position 3 with second 5 gives the texts of "D" and "M" joined as D/M; 3 with second 3 or 0
    // gives D alone.
    std::string text = keyed(kPositionShort, position);
    if (second != 0 && second != position && isPlayingPosition(second))
        text += "/" + keyed(kPositionShort, second);
    return text;
}

std::string GetStringSideOnly(int side, int shortNames)
{
    // Checked here because kSideParts is indexed directly below, without the range test in keyed.
    if (side < 0 || side >= static_cast<int>(kSideParts.size())) return "";
    if (shortNames != 0 && shortNames != 1) return "";
    const auto& names = shortNames == 1 ? kSideShort : kSideLong;
    std::string text;
    for (int part : kSideParts[static_cast<std::size_t>(side)]) {
        // Unused slots hold -1 and stand at the end of a row, so the first one ends the label.
        // Side 5, stored as {2, 1, -1}, gives centre/right.
        if (part < 0) break;
        if (!text.empty()) text += "/";
        text += L(names[static_cast<std::size_t>(part)]);
    }
    return text;
}

// Side 0, position 3 and second 5 give the short text for left, a space, then D/M. The side text
// always uses the short names.
std::string GetStringPosition(int position, int second, int side)
{
    const std::string sideText = GetStringSideOnly(side, 1);
    // A second position of 0 or 1 adds nothing to a goalkeeper, so the side is dropped too. With a
    // second of 2 or more the full label is built, side included.
    if (position == 1 && second < 2) return L("GK");
    std::string text = sideText;
    // The space belongs to the position: a code outside 0 to 8 adds neither, so the side text has
    // no trailing blank.
    if (position >= 0 && position <= 8) text += " " + keyed(kPositionShort, position);
    if (second != 0 && second != position && isPlayingPosition(second))
        text += "/" + keyed(kPositionShort, second);
    return text;
}

// The order of the tests decides the unit: 30 is still caught as days, 31 to 59 divide down to 1
// month, and 60 is the first to give 2 months. One day and one month have their own branches
// because the singular words are separate language keys.
std::string GetInjuryString(int days)
{
    std::string length;
    if (days <= 0)
        length = L("None");
    else if (days == 1)
        length = "1 " + L("day");
    else if (days <= 30)
        length = IntToText(days) + " " + L("days");
    else if (days / 30 == 1)
        length = "1 " + L("month");
    else
        length = IntToText(days / 30) + " " + L("months");
    return L("Injury") + ": " + length;
}

std::string GetStringJoinedAs(int joinedAs)
{
    if (joinedAs == 1) return L("Free");
    if (joinedAs == 2) return L("Youth");
    return L("Transfer");
}

std::string GetStringHairColour(int code)
{
    // lang-keys
    static constexpr std::array<const char*, 7> keys = {
        "Black", "Blond", "Brown", "Dark Brown", "Dark Red", "Ginger", "Grey"};
    return keyed(keys, code);
}

std::string GetStringHairStyle(int code)
{
    // lang-keys
    static constexpr std::array<const char*, 7> keys = {
        "Normal", "Bald", "Shorn", "Long", "Afro", "Mohawk", "Ponytail"};
    return keyed(keys, code);
}

// The key numbers run one ahead of the codes: code 0 shows "Skin1" and code 4 "Skin5".
std::string GetStringSkinColour(int code)
{
    // lang-keys
    static constexpr std::array<const char*, 5> keys = {"Skin1", "Skin2", "Skin3", "Skin4", "Skin5"};
    return keyed(keys, code);
}

std::string GetStringColour(int code) { return keyed(kColours, code); }

// The leg is tested before the group, so a second leg or replay shows its leg label even in a
// competition with groups. A leg 1 whose matchType is not 4 falls through to the group test: with
// 8 groups and groupNo 2 it reads "Group 2", with no groups it stays empty.
std::string GetStringFixInfoOf(int leg, int matchType, int noofGroups, int groupNo)
{
    if (leg == 1 && matchType == 4) return L("Leg") + " 1";
    if (leg == 2) return L("Leg") + " 2";
    if (leg == 3) return L("Replay");
    // Groups count from 1: a league's fixtures carry group 0 and no label.
    if (noofGroups != 0 && groupNo > 0) return L("Group") + " " + IntToText(groupNo);
    return "";
}
