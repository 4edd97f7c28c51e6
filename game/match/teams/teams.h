#pragma once
// The two sides of a match on the pitch: which side is a nation, who of a
// side takes the field in training and challenges, the challenge's time,
// the radar colours; and what putting the sides on the pitch asks of the
// match's other parts (kick-off and tunnel places, the challenge, stadium,
// fans, footballer colours, flags, the path finder).
#include <array>
#include <functional>
#include <string>

class TClub;
class TMatchEngine;
class TPerson;

// What LoadSquads and SetUpClub ask of the parts built beside them. Unset,
// a member logs its name once (NullMemberReached) and does nothing.
struct TTeamsHooks {
    // TMatchEngine::SetUpChallenge: the exercise of a skill challenge.
    std::function<int(TMatchEngine&)> setUpChallenge;
    // TMatchEngine::SetUpStadium and SetUpFans.
    std::function<int(TMatchEngine&)> setUpStadium, setUpFans;
    // TPlayer::SetUpColoursAll and SetUpCursorColourAll.
    std::function<int()> setUpColoursAll, setUpCursorColourAll;
    // TFlag::Create of a nation's waving flag into flagTeam<side> (picture
    // path, front 1 for side 1 and 0 for side 2).
    std::function<int(TMatchEngine&, int side, const std::string& path, int front)> createFlag;
    // FreeEngine: what the stadium, fans and flags set-ups made.
    std::function<void(TMatchEngine&)> freeLooks;
};
TTeamsHooks& TeamsHooks();

namespace teams {

// Side 1 is a nation at level 1 or 2, side 2 at level 1 or 3.
bool IsNationSide(int side, int level);
// Whether the computer picks the line-up of the side with that id: always
// but for the user's own club in a real career match that he manages
// (kind: fixture match type; PlayerClubId and PlayerClass are read).
bool ComputerPicks(int id, int kind, int quickmatch);

// Whether a squad member sits out a training match or challenge (his
// selection number becomes 99). kind: fixture match type 6, 7 or 8;
// keeperUser: the user is a goalkeeper playing for this side.
bool SitsOut(int kind, int challengeType, int side, bool keeperUser, int selectionNo, bool isUser);

// The countdown of a challenge for the user's ability in its skill.
int ChallengeTime(int challengeType, float ability);
// The user's ability in the challenge's skill (0 for another type).
float ChallengeAbility(int challengeType, const TPerson& person);

// The radar colour of side 2: its shirt colour, or the first candidate of
// its other kit colours, then white, then black, that stops clashing with
// side 1's colour. kits: side 2's home, away, third shirt colours (1, 2).
int RadarColour2(int colour1, int colour2, const std::array<std::array<int, 2>, 3>& kits);

// The ready-made kit picture of a club or nation in the save folder.
std::string ReadyKitPath(bool nation, int id, int kit);

} // namespace teams
