#pragma once
// The rules of the kit and controller screen before a match, apart from
// its gadgets and models: the walk through the nine kit pairs, the team
// names, who controls which team and what the captions and icons say, the
// controller device steps, the turning angle and where the second
// controller icon sits.
#include <array>
#include <string>

namespace kitscreen {

// Which of a team's three kits (0, 1, 2) has a picture.
using TKitsPresent = std::array<bool, 3>;

// The next usable kit pair after `choice` (0..8, or -1 to start; anything
// else starts again at the first): team 1 wears choice / 3, team 2
// choice % 3. A pair whose kit 1 or 2 has no picture is skipped; kit 0 is
// always usable, so the walk always ends, at the latest on pair 0.
int NextKitChoice(int choice, const TKitsPresent& team1Has, const TKitsPresent& team2Has);
inline int Kit1Of(int choice) { return choice / 3; }
inline int Kit2Of(int choice) { return choice % 3; }

// Training and challenge matches (match type 6 and up) hide the clubs.
inline bool AnonymousTeams(int matchType) { return matchType >= 6; }
// A team's name on the screen: a name of more than 22 characters (not
// bytes) becomes the short name, or its first 22 characters without one.
// Anonymous matches show `team` + " A" / " B" (side 1 or 2).
std::string DisplayName(const std::string& name, const std::string& shortName, int matchType, int side,
                        const std::string& team);

// The side (1 home, 2 away) the user controls, 0 for none.
int HumanSide(int playerClubId, int homeId, int awayId);
// The user's club after a click on a team's controller icon (side 1 or 2):
// his own team goes to the computer (0), another becomes his. Only when both
// controller buttons are usable; otherwise nothing changes.
int TeamController(int side, int playerClubId, int homeId, int awayId, bool bothUsable);
// Which controls button is dimmed when the screen opens (0 none, 1 or 2):
// outside team mode the user cannot take the other team's controller.
int DimmedControlsButton(int teamMode, int playerClubId, int homeId);
// A press on a controls caption steps the device only when that button is
// usable and its team is the user's.
bool ControlsChangeSteps(int side, int playerClubId, int homeId, int awayId, bool usable);

// Controller devices (matchoptions.joytype).
enum { kDeviceKeyboard = 0, kDeviceJoystick = 1, kDeviceMouse = 2, kDeviceKeyboardMouse = 3 };
// The next one; the joystick only when one is present.
int NextDevice(int device, bool joystickPresent);
// The icon of a side: the user's device, or the computer's.
std::string ControllerIcon(bool human, int device);

// What the two controls captions (language keys "Computer" / "Human") and
// icons show.
struct TControlsView {
    // lang-keys
    std::string caption1 = "Computer", caption2 = "Computer";
    std::string icon1, icon2;
};
TControlsView ControlsView(int playerClubId, int homeId, int awayId, int device);

// The turning angle after one frame: grows by 2 x the game speed and starts
// again at 1 once past 360.
float TurnAngle(float angle, float gameSpeed);

// The second controller icon's left edge in a panel of this width.
inline int SecondIconX(float panelWidth) { return int(panelWidth - 42); }

} // namespace kitscreen
