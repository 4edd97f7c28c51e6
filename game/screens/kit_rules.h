#pragma once
// The rules of the kit and controller screen shown before a match, kept
// apart from its gadgets and 3D models so they can be checked on their own:
// the walk through the nine kit pairs, who controls which team, the
// captions and icons that say so, the team names and the models' turning.
#include <array>
#include <string>

// The kit pair chosen on the kit screen, 0..8: team 1 wears kit
// kitchoices / 3, team 2 kit kitchoices % 3. Kept between matches.
extern int kitchoices;

// Which of a team's three kits (0, 1, 2) has a texture.
using TKitsPresent = std::array<bool, 3>;

// The next usable pair after current (-1 starts at the first): steps on,
// wrapping from 8 to 0, past every pair that needs a missing kit 1 or 2.
// Kit 0 is never skipped, so the walk always ends, at the latest on pair 0.
int NextKitChoice(int current, const TKitsPresent& team1, const TKitsPresent& team2);
inline int KitOfTeam1(int choice) { return choice / 3; }
inline int KitOfTeam2(int choice) { return choice % 3; }

// Controller device types (matchoptions.joytype).
enum { kDeviceKeyboard = 0, kDeviceJoystick = 1, kDeviceMouse = 2, kDeviceKeyboardMouse = 3 };

// The picture of a controller button: the device's, or the computer's for
// a team the user does not control.
std::string ControllerIcon(int deviceType);
std::string ComputerIcon();

// What the two controls captions and icons show. Captions are language
// keys ("Computer" or "Human").
struct TControlsView {
    std::string caption1 = "Computer", caption2 = "Computer";
    std::string icon1, icon2;
};
TControlsView ControlsView(int playerClubId, int homeTeam, int awayTeam, int deviceType);

// Which controls button is dimmed when the screen opens (0 none, 1 or 2):
// outside team mode the user cannot take the other team's controller.
int DimmedControlsButton(int teamMode, int playerClubId, int homeTeam);

// A press on a team's controller icon (side 1 home, 2 away) when both
// controls buttons are usable: the user's own team goes to the computer
// (PlayerClubId 0: computer against computer), another team becomes his.
// Returns the new PlayerClubId; unchanged when not both usable.
int TeamControllerPress(int side, int playerClubId, int homeTeam, int awayTeam, bool bothUsable);

// A press on a controls caption steps the device only when that button is
// usable and its team is the user's.
bool ControlsChangeSteps(int side, int playerClubId, int homeTeam, int awayTeam, bool usable);

// The next controller type of ButtonControlChange(0): keyboard, joystick
// (only when one is present, else mouse), mouse, keyboard and mouse.
int NextDeviceType(int deviceType, bool joystickPresent);

// A team name that fits its panel: a name over 22 characters becomes the
// short name, or its first 22 characters when there is none.
std::string KitScreenTeamName(const std::string& name, const std::string& shortName);
// Training and challenge matches (match type 6 and up) show "<team> A" and
// "<team> B" (team: the language text of "Team").
bool AnonymousTeams(int matchType);

// The models' turning angle after one frame: 2 degrees per game-speed unit,
// back to 1 once past 360.
float NextKitAngle(float angle, float gameSpeed);

// The x of the second controller icon in a kit panel of that width.
int SecondIconX(float panelWidth);
