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

// ==== kick (ball contact and kicks) ====  (begin kick)
int TPlayer::ResetKickButtons()
{
    // The name is typed by hand rather than taken from the function, so renaming a member means
    // changing this string too, or the log names a member that no longer exists.
    NullMemberReached("TPlayer::ResetKickButtons");
    // The 0 is a constant, not a result worked out from the player, and no field is written on the
    // way to it.
    return 0;
}

int TPlayer::CheckKick()
{
    NullMemberReached("TPlayer::CheckKick");
    return 0;
}

int TPlayer::CheckWall()
{
    NullMemberReached("TPlayer::CheckWall");
    return 0;
}

int TPlayer::ConvertKickToHeader()
{
    NullMemberReached("TPlayer::ConvertKickToHeader");
    return 0;
}

// The ball comes in by a reference that allows changes, yet the parameter is unnamed and this body
// cannot write to it, so a caller finds the ball as it passed it.
int TPlayer::CheckDribbleOrDeflect(TBall&)
{
    NullMemberReached("TPlayer::CheckDribbleOrDeflect");
    return 0;
}

int TPlayer::CheckCatchOrParry(TBall&)
{
    NullMemberReached("TPlayer::CheckCatchOrParry");
    return 0;
}

int TPlayer::KickBall()
{
    NullMemberReached("TPlayer::KickBall");
    return 0;
}

int TPlayer::CheckBlockTackle()
{
    NullMemberReached("TPlayer::CheckBlockTackle");
    return 0;
}

// Neither the ball nor the device is read or changed, so the answer does not depend on the stick
// or the buttons.
int TPlayer::ApplyCurl(TBall&, TJoyDevice&)
{
    NullMemberReached("TPlayer::ApplyCurl");
    return 0;
}

e3d::EntityPtr TPlayer::CheckTouchingBall()
{
    NullMemberReached("TPlayer::CheckTouchingBall");
    // The result is an entity handle rather than a number, and the braces make an empty one. A
    // caller has to test it before using it as an entity.
    return {};
}

int TPlayer::CheckShotStat()
{
    NullMemberReached("TPlayer::CheckShotStat");
    return 0;
}

int TPlayer::ResetQuickKick()
{
    NullMemberReached("TPlayer::ResetQuickKick");
    return 0;
}

int TPlayer::ResetKicksAll()
{
    NullMemberReached("TPlayer::ResetKicksAll");
    return 0;
}

int TPlayer::ResetQuickIdPassAll()
{
    NullMemberReached("TPlayer::ResetQuickIdPassAll");
    return 0;
}

// ==== (end kick)

// ==== aim (assisted aiming, slides, headers) ====  (begin aim)
int TPlayer::UpdateQuickPassId()
{
    NullMemberReached("TPlayer::UpdateQuickPassId");
    return 0;
}

int TPlayer::QuickPass()
{
    NullMemberReached("TPlayer::QuickPass");
    return 0;
}

int TPlayer::QuickCross()
{
    NullMemberReached("TPlayer::QuickCross");
    return 0;
}

// Being const, this can be asked from code that holds only a const player, and the body keeps to
// that by touching no member.
int TPlayer::CheckCrossZone() const
{
    NullMemberReached("TPlayer::CheckCrossZone");
    return 0;
}

int TPlayer::QuickShot()
{
    NullMemberReached("TPlayer::QuickShot");
    return 0;
}

int TPlayer::CheckJumpOrSlide()
{
    NullMemberReached("TPlayer::CheckJumpOrSlide");
    return 0;
}

int TPlayer::Slide()
{
    NullMemberReached("TPlayer::Slide");
    return 0;
}

int TPlayer::JumpHeader()
{
    NullMemberReached("TPlayer::JumpHeader");
    return 0;
}

int TPlayer::JumpHeader2()
{
    // The string ends in 2 to keep this entry apart from TPlayer::JumpHeader; with the same text
    // the two could not be told apart in the log.
    NullMemberReached("TPlayer::JumpHeader2");
    return 0;
}

int TPlayer::DiveHeader()
{
    NullMemberReached("TPlayer::DiveHeader");
    return 0;
}

// ==== (end aim)

// ==== keeper (goalkeeping) ====  (begin keeper)
int TPlayer::GetKeeperLocation()
{
    NullMemberReached("TPlayer::GetKeeperLocation");
    return 0;
}

int TPlayer::CheckKeeperDiveCPU()
{
    NullMemberReached("TPlayer::CheckKeeperDiveCPU");
    return 0;
}

int TPlayer::CheckKeeperKickCPU()
{
    NullMemberReached("TPlayer::CheckKeeperKickCPU");
    return 0;
}

// The intercept point and the number are both ignored, so two calls with different points give the
// same 0.
int TPlayer::KeeperDive(const TInterceptPoint&, int)
{
    NullMemberReached("TPlayer::KeeperDive");
    return 0;
}

int TPlayer::KeeperJump()
{
    NullMemberReached("TPlayer::KeeperJump");
    return 0;
}

int TPlayer::PenaltyDive()
{
    NullMemberReached("TPlayer::PenaltyDive");
    return 0;
}

int TPlayer::KeeperCatchLow()
{
    NullMemberReached("TPlayer::KeeperCatchLow");
    return 0;
}

int TPlayer::KeeperCatchHigh()
{
    NullMemberReached("TPlayer::KeeperCatchHigh");
    return 0;
}

// ==== (end keeper)

// ==== cpu (the computer's running and kicking) ====  (begin cpu)
int TPlayer::UpdateJoyDeviceRunningCPU()
{
    NullMemberReached("TPlayer::UpdateJoyDeviceRunningCPU");
    return 0;
}

int TPlayer::MakeWay()
{
    NullMemberReached("TPlayer::MakeWay");
    return 0;
}

int TPlayer::DoDribbling()
{
    NullMemberReached("TPlayer::DoDribbling");
    return 0;
}

// The two float references are not written. A caller must give those variables a value beforehand,
// because they come back exactly as they went in.
int TPlayer::DoRepulsion(float, float, float&, float&, double)
{
    NullMemberReached("TPlayer::DoRepulsion");
    return 0;
}

int TPlayer::Motion()
{
    NullMemberReached("TPlayer::Motion");
    return 0;
}

int TPlayer::CheckDashSpace()
{
    NullMemberReached("TPlayer::CheckDashSpace");
    return 0;
}

int TPlayer::CheckOffsideTrap(int)
{
    NullMemberReached("TPlayer::CheckOffsideTrap");
    return 0;
}

int TPlayer::CheckMarking(int)
{
    NullMemberReached("TPlayer::CheckMarking");
    return 0;
}

// The answer is 0 for whichever entity is passed, an empty handle included, since the argument is
// not looked at.
int TPlayer::CanSeeEntity(const e3d::EntityPtr&)
{
    NullMemberReached("TPlayer::CanSeeEntity");
    return 0;
}

int TPlayer::UpdateJoyDeviceKickingCPU()
{
    NullMemberReached("TPlayer::UpdateJoyDeviceKickingCPU");
    return 0;
}

int TPlayer::CheckQuickPassCPU(int)
{
    NullMemberReached("TPlayer::CheckQuickPassCPU");
    return 0;
}

int TPlayer::CheckKnocking()
{
    NullMemberReached("TPlayer::CheckKnocking");
    return 0;
}

int TPlayer::CheckHoofItCPU()
{
    NullMemberReached("TPlayer::CheckHoofItCPU");
    return 0;
}

int TPlayer::CheckCrossItCPU()
{
    NullMemberReached("TPlayer::CheckCrossItCPU");
    return 0;
}

int TPlayer::CheckShootCPU()
{
    NullMemberReached("TPlayer::CheckShootCPU");
    return 0;
}

int TPlayer::QuickShotCPU()
{
    NullMemberReached("TPlayer::QuickShotCPU");
    return 0;
}

int TPlayer::GetHeaderTypeCPU()
{
    NullMemberReached("TPlayer::GetHeaderTypeCPU");
    return 0;
}

// ==== (end cpu)

// ==== fouls (fouls, cards, injuries, encroachment, keeper handling) ====  (begin fouls)
int TPlayer::CheckFoulOnOpponent(TPlayer&)
{
    // Both players stay as they were: the opponent's reference is unnamed, and nothing on this
    // player is written either.
    NullMemberReached("TPlayer::CheckFoulOnOpponent");
    return 0;
}

// The number is ignored and no member is written, so this body leaves the player's record as it
// was.
int TPlayer::AddCard(int)
{
    NullMemberReached("TPlayer::AddCard");
    return 0;
}

int TPlayer::DoPossibleInjury()
{
    NullMemberReached("TPlayer::DoPossibleInjury");
    return 0;
}

int TPlayer::FallOver(int)
{
    NullMemberReached("TPlayer::FallOver");
    return 0;
}

int TPlayer::CheckEncroachmentAll()
{
    NullMemberReached("TPlayer::CheckEncroachmentAll");
    return 0;
}

int TPlayer::CheckEncroachment()
{
    NullMemberReached("TPlayer::CheckEncroachment");
    return 0;
}

// The distance is not used and this body moves nobody, whatever length the caller asks for.
int TPlayer::MoveYardsClear(float)
{
    NullMemberReached("TPlayer::MoveYardsClear");
    return 0;
}

int TPlayer::TrapYardsClear(float)
{
    NullMemberReached("TPlayer::TrapYardsClear");
    return 0;
}

int TPlayer::CheckKeeperHoldingBall()
{
    NullMemberReached("TPlayer::CheckKeeperHoldingBall");
    return 0;
}

int TPlayer::CheckEitherKeeperHasBall()
{
    NullMemberReached("TPlayer::CheckEitherKeeperHasBall");
    return 0;
}

int TPlayer::CheckBackPass()
{
    NullMemberReached("TPlayer::CheckBackPass");
    return 0;
}

// ==== (end fouls)

// ==== referee (play status, set pieces, set-piece readiness) ====  (begin referee)
int TMatchEngine::UpdatePlayStatus()
{
    // TMatchEngine::UpdateMatch calls this in every step, ahead of the weather and the objects,
    // and drops the result. As m_PlayStatus is not written here, the objects updated later in the
    // step are not given a new status by this call.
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

// None of the five numbers is stored, so nothing about the kick can be read back from the engine
// after this call.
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

// The id is an output by reference but is not written, so the caller's variable keeps its old
// value and needs one before the call. The returned 0 is not a measured distance, though a
// comparison with a limit would take it as the smallest possible.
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

// TMatchEngine::PauseGame calls this when m_PlayStatus is 9, after matchstatus has become kMenu,
// and ignores the result.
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
    // A readable word instead of an empty string, so a caller that prints the status still shows
    // something.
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
    // The function returns a reference and so needs an object even without a device. This one is
    // built on the first call, lives until the program ends and is shared by all callers, so
    // whatever one writes into it the next will find.
    static TJoyDevice none;
    // The pointer is looked at on each call, so the real device is handed out as soon as it is
    // set, and the stand-by one again once it is null.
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

// The delay passed in is not kept, so later code cannot find it on the ball.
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

// ==== clock (clock, goals, full time) ====  (begin clock)
int TMatchEngine::UpdateMatchTime()
{
    // TMatchEngine::UpdateMatch calls this after the objects have moved and the camera has
    // followed, so it belongs to the end of a step.
    NullMemberReached("TMatchEngine::UpdateMatchTime");
    return 0;
}

int TMatchEngine::CheckMatchTime()
{
    NullMemberReached("TMatchEngine::CheckMatchTime");
    return 0;
}

int TMatchEngine::HalfTimeOranges()
{
    NullMemberReached("TMatchEngine::HalfTimeOranges");
    return 0;
}

// The number is ignored and this body writes no score, so a caller sees the same engine state
// after the call as before.
int TMatchEngine::GoalScored(int)
{
    NullMemberReached("TMatchEngine::GoalScored");
    return 0;
}

int TMatchEngine::DoShootOut(int)
{
    NullMemberReached("TMatchEngine::DoShootOut");
    return 0;
}

// matchstatus is left alone, so this call by itself does not end the stepping loop in
// TStepDriver::Frame, which goes on while the status is kPlaying.
int TMatchEngine::FullTime(int)
{
    NullMemberReached("TMatchEngine::FullTime");
    return 0;
}

int TMatchEngine::UpdateHumanTrainingData()
{
    NullMemberReached("TMatchEngine::UpdateHumanTrainingData");
    return 0;
}

int TMatchEngine::UpdateHumanSkillsProgress()
{
    NullMemberReached("TMatchEngine::UpdateHumanSkillsProgress");
    return 0;
}

// ==== (end clock)
