/*
 * Works out the kit pair, controller captions and icons, team names and model angle for the screen
 * before a match. The functions take what they need as arguments and return the result, so they
 * need no order of calls and leave storing to the caller.
 */
#include "game/screens/kit_rules.h"

int kitchoices = 0;

int NextKitChoice(int current, const TKitsPresent& team1, const TKitsPresent& team2)
{
    int choice = current;
    // A loop rather than a retry by recursion; pair 0 always qualifies.
    for (int step = 0; step < 9; ++step) {
        // Nine steps cover each pair once, with current itself tried last. From pair 2, when team
        // 1 has no kit 1, pairs 3, 4 and 5 are skipped and pair 6 is tried next.
        choice = choice + 1 > 8 || choice + 1 < 0 ? 0 : choice + 1;
        const int k1 = KitOfTeam1(choice), k2 = KitOfTeam2(choice);
        if (k1 != 0 && !team1[k1]) continue;
        if (k2 != 0 && !team2[k2]) continue;
        return choice;
    }
    return 0;
}

std::string ControllerIcon(int deviceType)
{
    switch (deviceType) {
    case kDeviceJoystick: return "Skin/Graphics/Buttons/Joystick.png";
    case kDeviceMouse: return "Skin/Graphics/Buttons/Mouse.png";
    case kDeviceKeyboardMouse: return "Skin/Graphics/Buttons/KeyboardMouse.png";
    default: return "Skin/Graphics/Buttons/Keyboard.png";
    }
}

std::string ComputerIcon()
{
    return "Skin/Graphics/Buttons/CPU.png";
}

TControlsView ControlsView(int playerClubId, int homeTeam, int awayTeam, int deviceType)
{
    TControlsView v;
    // Id 0 means the user controls no team, so it must not match a team id of 0.
    const bool human1 = playerClubId != 0 && playerClubId == homeTeam;
    const bool human2 = playerClubId != 0 && playerClubId == awayTeam;
    if (human1) v.caption1 = "Human";
    if (human2) v.caption2 = "Human";
    v.icon1 = human1 ? ControllerIcon(deviceType) : ComputerIcon();
    v.icon2 = human2 ? ControllerIcon(deviceType) : ComputerIcon();
    return v;
}

int DimmedControlsButton(int teamMode, int playerClubId, int homeTeam)
{
    if (teamMode != 0) return 0;
    return playerClubId == homeTeam ? 2 : 1;
}

int TeamControllerPress(int side, int playerClubId, int homeTeam, int awayTeam, bool bothUsable)
{
    if (!bothUsable) return playerClubId;
    const int team = side == 1 ? homeTeam : awayTeam;
    return playerClubId == team ? 0 : team;
}

bool ControlsChangeSteps(int side, int playerClubId, int homeTeam, int awayTeam, bool usable)
{
    if (!usable || playerClubId == 0) return false;
    return playerClubId == (side == 1 ? homeTeam : awayTeam);
}

int NextDeviceType(int deviceType, bool joystickPresent)
{
    int n = deviceType + 1;
    if (n > 3 || n < 0) n = 0;
    // Comes after the wrap; without a joystick the order is 0, 2, 3, 0.
    if (n == kDeviceJoystick && !joystickPresent) n = kDeviceMouse;
    return n;
}

namespace {

// Byte length of the first n characters of a UTF-8 text (all of it when
// shorter), so a cut never splits a character.
size_t utf8Prefix(const std::string& s, size_t n)
{
    size_t i = 0;
    for (size_t chars = 0; i < s.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted, so a two-byte
        // letter followed by "b" gives 2 for n = 1.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (chars++ == n) break;
    }
    return i;
}

} // namespace

std::string KitScreenTeamName(const std::string& name, const std::string& shortName)
{
    const size_t cut = utf8Prefix(name, 22);
    if (cut >= name.size()) return name;
    return shortName.empty() ? name.substr(0, cut) : shortName;
}

bool AnonymousTeams(int matchType)
{
    return matchType >= 6;
}

float NextKitAngle(float angle, float gameSpeed)
{
    angle += 2.0f * gameSpeed;
    // Exactly 360 is kept; 359 at speed 1 makes 361 and so returns 1.
    return angle > 360.0f ? 1.0f : angle;
}

int SecondIconX(float panelWidth)
{
    // 42 is the icon's 32 pixels plus a margin of 10: a panel 300 wide gives 258.
    return static_cast<int>(panelWidth - 42.0f);
}
