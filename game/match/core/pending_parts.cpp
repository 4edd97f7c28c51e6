// The match's parts still being built: each answers neutrally (0, nothing,
// no entity) and logs its name once, so a step that reaches one shows in the
// log and fails a strict test run. A part's block goes when the part lands.
#include "game/match/actors/joy_device.h"
#include "game/match/actors/player.h"
#include "game/match/core/match_engine.h"
#include "game/match/pitch/ball.h"
#include "game/model/null_member.h"
#include "game/world/core/pitch_geometry.h"

#include <string>



// ==== referee (play status, set pieces, set-piece readiness) ====  (begin referee)
int TMatchEngine::UpdatePlayStatus()
{
    NullMemberReached("TMatchEngine::UpdatePlayStatus");
    return 0;
}

int TMatchEngine::SetUpCentre()
{
    NullMemberReached("TMatchEngine::SetUpCentre");
    return 0;
}

int TMatchEngine::SetUpThrowIn(int)
{
    NullMemberReached("TMatchEngine::SetUpThrowIn");
    return 0;
}

int TMatchEngine::SetUpGoalKick(int)
{
    NullMemberReached("TMatchEngine::SetUpGoalKick");
    return 0;
}

int TMatchEngine::SetUpCorner(int)
{
    NullMemberReached("TMatchEngine::SetUpCorner");
    return 0;
}

int TMatchEngine::SetUpFreeKick(int, int, int, int, int)
{
    NullMemberReached("TMatchEngine::SetUpFreeKick");
    return 0;
}

int TMatchEngine::SetUpPenalty(int, int, int, int, int)
{
    NullMemberReached("TMatchEngine::SetUpPenalty");
    return 0;
}

int TMatchEngine::GetSetPieceTaker(int, int)
{
    NullMemberReached("TMatchEngine::GetSetPieceTaker");
    return 0;
}

int TMatchEngine::GetDistanceToNearestPlayer(float, float, int, int& id, int, int, int)
{
    NullMemberReached("TMatchEngine::GetDistanceToNearestPlayer");
    return 0;
}

int TMatchEngine::KeepersOnFeet() const
{
    NullMemberReached("TMatchEngine::KeepersOnFeet");
    return 0;
}

int TMatchEngine::SkipToTunnel()
{
    NullMemberReached("TMatchEngine::SkipToTunnel");
    return 0;
}

int TMatchEngine::SkipToSetPiece()
{
    NullMemberReached("TMatchEngine::SkipToSetPiece");
    return 0;
}

int TMatchEngine::SetPiece() const
{
    NullMemberReached("TMatchEngine::SetPiece");
    return 0;
}

std::string TMatchEngine::GetPlayStatusAsString() const
{
    NullMemberReached("TMatchEngine::GetPlayStatusAsString");
    return "Unknown";
}

int TMatchEngine::SpotInBox(float, float) const
{
    NullMemberReached("TMatchEngine::SpotInBox");
    return 0;
}

int TMatchEngine::SpotOnPitch(float, float, int) const
{
    NullMemberReached("TMatchEngine::SpotOnPitch");
    return 0;
}

TJoyDevice& TMatchEngine::GetGlobalJoyDevice()
{
    NullMemberReached("TMatchEngine::GetGlobalJoyDevice");
    static TJoyDevice none;
    return globaljoydevice1 ? *globaljoydevice1 : none;
}

int TMatchEngine::CheckTenYardsAreClear()
{
    NullMemberReached("TMatchEngine::CheckTenYardsAreClear");
    return 0;
}

int TBall::CheckSetPiece()
{
    NullMemberReached("TBall::CheckSetPiece");
    return 0;
}

void TBall::SetSetPieceDelay(int)
{
    NullMemberReached("TBall::SetSetPieceDelay");
}

void TBall::ValidateSetPiecePosition()
{
    NullMemberReached("TBall::ValidateSetPiecePosition");
}

void TBall::QuickSetPositions()
{
    NullMemberReached("TBall::QuickSetPositions");
}

int TBall::CheckSetPieceInsideBox() const
{
    NullMemberReached("TBall::CheckSetPieceInsideBox");
    return 0;
}

int TBall::BallInBox() const
{
    NullMemberReached("TBall::BallInBox");
    return 0;
}

void TBall::ResetJumpSpots()
{
    NullMemberReached("TBall::ResetJumpSpots");
}

int TBall::NewBallPlease()
{
    NullMemberReached("TBall::NewBallPlease");
    return 0;
}

int TBall::CheckTargetBounce()
{
    NullMemberReached("TBall::CheckTargetBounce");
    return 0;
}

// ==== (end referee)

// ==== engine (the loop without screens) ====  (begin engine)
int TMatchEngine::LoadMatchOptions()
{
    NullMemberReached("TMatchEngine::LoadMatchOptions");
    return 0;
}

int TMatchEngine::CheckComManagement()
{
    NullMemberReached("TMatchEngine::CheckComManagement");
    return 0;
}

int TMatchEngine::UpdateAfterSubs(int)
{
    NullMemberReached("TMatchEngine::UpdateAfterSubs");
    return 0;
}

int TMatchEngine::UnPauseMatch()
{
    NullMemberReached("TMatchEngine::UnPauseMatch");
    return 0;
}

int TMatchEngine::EndMatch()
{
    NullMemberReached("TMatchEngine::EndMatch");
    return 0;
}

// ==== (end engine)
