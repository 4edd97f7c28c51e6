/*
 * Answers the kit screen's questions from the arguments alone and keeps no state, so the caller
 * stores each result and passes it back in. HumanSide is the shared base: ControlsChangeSteps and
 * ControlsView both ask it which side is the user's, and ControlsView then picks the icons through
 * ControllerIcon. A user's club id of 0 means he controls neither side.
 */
#include "game/screens/kit_screen_rules.h"

namespace kitscreen {

int NextKitChoice(int choice, const TKitsPresent& team1Has, const TKitsPresent& team2Has)
{
    // A loop, not a call of itself per skipped pair; pair 0 ends it at the latest.
    for (int step = 0; step < 9; ++step) {
        // From pair 2, when team 1 has no picture of kit 1, pairs 3, 4 and 5 are skipped and pair
        // 6 (kits 2 and 0) comes next if team 1 has kit 2.
        choice = choice + 1 > 8 || choice + 1 < 0 ? 0 : choice + 1;
        const int k1 = Kit1Of(choice), k2 = Kit2Of(choice);
        if ((k1 == 0 || team1Has[size_t(k1)]) && (k2 == 0 || team2Has[size_t(k2)])) return choice;
    }
    return 0;
}

namespace {

// Byte length of the first n characters of a UTF-8 text (all of it when
// shorter), so a cut never splits a character.
size_t Utf8Prefix(const std::string& s, size_t n)
{
    size_t i = 0;
    for (size_t chars = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        // The count is compared before it is raised, so the loop stops on the first byte of
        // character n + 1.
        if (chars++ == n) break;
    }
    return i;
}

} // namespace

std::string DisplayName(const std::string& name, const std::string& shortName, int matchType, int side,
                        const std::string& team)
{
    if (AnonymousTeams(matchType)) return team + (side == 1 ? " A" : " B");
    const size_t cut = Utf8Prefix(name, 22);
    if (cut >= name.size()) return name;
    return shortName.empty() ? name.substr(0, cut) : shortName;
}

int HumanSide(int playerClubId, int homeId, int awayId)
{
    // Without the test for 0, a user with no club would match a team whose id is 0.
    if (playerClubId != 0 && playerClubId == homeId) return 1;
    if (playerClubId != 0 && playerClubId == awayId) return 2;
    return 0;
}

int TeamController(int side, int playerClubId, int homeId, int awayId, bool bothUsable)
{
    if (!bothUsable) return playerClubId;
    const int team = side == 1 ? homeId : awayId;
    return playerClubId == team ? 0 : team;
}

int DimmedControlsButton(int teamMode, int playerClubId, int homeId)
{
    if (teamMode != 0) return 0;
    return playerClubId == homeId ? 2 : 1;
}

bool ControlsChangeSteps(int side, int playerClubId, int homeId, int awayId, bool usable)
{
    return usable && HumanSide(playerClubId, homeId, awayId) == side;
}

int NextDevice(int device, bool joystickPresent)
{
    switch (device) {
    case kDeviceKeyboard: return joystickPresent ? kDeviceJoystick : kDeviceMouse;
    case kDeviceJoystick: return kDeviceMouse;
    case kDeviceMouse: return kDeviceKeyboardMouse;
    // Keyboard with mouse ends the round here, and an unknown device number restarts at the
    // keyboard too.
    default: return kDeviceKeyboard;
    }
}

std::string ControllerIcon(bool human, int device)
{
    static const char* const icons[4] = {"Keyboard.png", "Joystick.png", "Mouse.png", "KeyboardMouse.png"};
    const std::string name = human && device >= 0 && device < 4 ? icons[device] : "CPU.png";
    return "Skin/Graphics/Buttons/" + name;
}

TControlsView ControlsView(int playerClubId, int homeId, int awayId, int device)
{
    TControlsView v;
    const int human = HumanSide(playerClubId, homeId, awayId);
    // lang-keys
    const char* const kHuman = "Human";
    if (human == 1) v.caption1 = kHuman;
    if (human == 2) v.caption2 = kHuman;
    v.icon1 = ControllerIcon(human == 1, device);
    v.icon2 = ControllerIcon(human == 2, device);
    return v;
}

float TurnAngle(float angle, float gameSpeed)
{
    // At game speed 1 an angle of 359 reaches 361 and becomes 1, while exactly 360 is kept.
    angle += 2 * gameSpeed;
    return angle > 360 ? 1 : angle;
}

} // namespace kitscreen
