#include "game/screens/kit_screen_rules.h"

namespace kitscreen {

int NextKitChoice(int choice, const std::array<bool, 3>& team1Has, const std::array<bool, 3>& team2Has)
{
    // A loop, not a call of itself per skipped pair; pair 0 ends it at the latest.
    for (int step = 0; step < 9; ++step) {
        choice = choice + 1 > 8 ? 0 : choice + 1;
        const int k1 = Kit1Of(choice), k2 = Kit2Of(choice);
        if ((k1 == 0 || team1Has[size_t(k1)]) && (k2 == 0 || team2Has[size_t(k2)])) return choice;
    }
    return 0;
}

std::string DisplayName(const std::string& name, const std::string& shortName, int matchType, int side,
                        const std::string& team)
{
    if (matchType >= 6) return team + (side == 1 ? " A" : " B");
    if (name.size() <= 22) return name;
    return shortName.empty() ? name.substr(0, 22) : shortName;
}

int HumanSide(int playerClubId, int homeId, int awayId)
{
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

int NextDevice(int device, bool joystickPresent)
{
    switch (device) {
    case 0: return joystickPresent ? 1 : 2;
    case 1: return 2;
    case 2: return 3;
    default: return 0;
    }
}

std::string ControllerIcon(bool human, int device)
{
    static const char* const icons[4] = {"Keyboard.png", "Joystick.png", "Mouse.png", "KeyboardMouse.png"};
    const std::string name = human && device >= 0 && device < 4 ? icons[device] : "CPU.png";
    return "Skin/Graphics/Buttons/" + name;
}

float TurnAngle(float angle, float gameSpeed)
{
    angle += 2 * gameSpeed;
    return angle > 360 ? 1 : angle;
}

} // namespace kitscreen
