// The referee's step: whether the ball is in play, a goal, the ball over a
// line, the dead ball's celebration and skips; and the referee's queries
// (nearest eligible footballer, keepers, set-piece states, boxes).
#include "app/applog.h"
#include "app/random.h"
#include "game/match/play/input_source.h"
#include "game/match/play/joy_device.h"
#include "game/match/play/player.h"
#include "game/match/core/match_audio.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_stats.h"
#include "game/match/core/match_view.h"
#include "game/match/rules/referee_support.h"
#include "game/match/play/ball.h"
#include "game/model/club.h"
#include "game/model/null_member.h"
#include "game/model/person.h"
#include "game/worldcore/pitch_geometry.h"
#include "platform/system.h"

#include <cmath>

namespace referee {

// Steers the match between dead ball and ball in play. UpdatePlayStatus either waits out a dead
// ball, with its celebration and skip button, or examines a ball in play and passes it to
// CallPlay. BallCall judges position and last toucher without changing anything; CallPlay then
// starts the matching goal or set piece, and a set piece moves m_PlayStatus off 1, so the next
// step takes the dead-ball path. Both skips put ball and footballers in place at once. Footballers
// builds a fresh list of borrowed pointers from the shared object list on each call.
std::vector<TPlayer*> Footballers()
{
    std::vector<TPlayer*> out;
    for (TGameObject* o : TGameObject::List())
        if (auto* p = dynamic_cast<TPlayer*>(o)) out.push_back(p);
    return out;
}

TClub* Side(const TMatchEngine& m, int team)
{
    return team == 1 ? m.Club1 : team == 2 ? m.Club2 : nullptr;
}

int OtherSide(int team) { return team == 1 ? 2 : team == 2 ? 1 : team; }

bool MayTakeSetPiece(const TPerson& person)
{
    // Selection numbers 0 to 10 are the eleven on the pitch, 0 being the keeper.
    if (person.m_SelectionNo >= 11 || person.m_MatchReds != 0 || person.m_MatchInjured != 0) return false;
    const TPlayer* p = TPlayer::SelectPlayerById(person.m_Id);
    return p && p->m_state != TPlayer::kSentOff;
}

void Whistle(const TMatchEngine& m) { MatchAudio().Play(TMatchChannel::Whistle, m.soundWhistle); }

void Announce(const std::string& key) { TScreenMessage::Create(GetLocaleText(key), 5, 3, 0, 0, 0, 0, 1); }

} // namespace referee

using namespace referee;

namespace {

// The play statuses are also indexes into the name table of GetPlayStatusAsString, so the two must
// stay in step.
constexpr int kInPlay = 1, kGoal = 8, kTunnel = 9, kShootOutHalf = 3;
constexpr int kIndoorTraining = 6;

// Debug mode's keys (Windows key codes).
constexpr int kKeyEsc = 27, kKeyTab = 9, kKeyP = 80, kKeyM = 77, kKey1 = 49, kKey2 = 50,
              kKeyLControl = 162, kKeyRControl = 163, kKeyF = 70;

void DebugKeys(TMatchEngine& m, TInputSource& in)
{
    if (in.KeyHit(kKeyP) > 0)
        for (TMatchChannel c : {TMatchChannel::Crowd1, TMatchChannel::Crowd2, TMatchChannel::Crowd3,
                                TMatchChannel::Crowd4, TMatchChannel::Whistle, TMatchChannel::Calling,
                                TMatchChannel::Ball, TMatchChannel::Training})
            MatchAudio().Stop(c);
    // The program is asked to quit as when its window closes, so the match
    // ends and the career closes on the normal path.
    if (in.KeyHit(kKeyTab) > 0) {
        AppLog("Debug key: quit");
        SetAppTerminate(true);
    }
    if (in.KeyHit(kKeyM) > 0) m.matchmin += 5;
    // The debug scores change just the number; GoalScored does not run, so there is no celebration
    // and no kick-off.
    if (in.KeyDown(kKeyLControl) && in.KeyHit(kKey1) > 0) ++m.matchscore1;
    if (in.KeyDown(kKeyRControl) && in.KeyHit(kKey2) > 0) ++m.matchscore2;
}

// A training free kick for a random side.
void DebugTrainingFreeKick(TMatchEngine& m)
{
    const int side = Rand(1, 2);
    if (ClockHooks().trainingFreeKick) ClockHooks().trainingFreeKick(m, side);
    else NullMemberReached("ClockHooks::trainingFreeKick");
}

} // namespace

// Returns 0 on every path; the outcome is left in m_PlayStatus and in the ball's set-piece fields.
int TMatchEngine::UpdatePlayStatus()
{
    TInputSource& in = ControlInput();
    if (gDebugMode) DebugKeys(*this, in);
    if (in.KeyHit(kKeyEsc) > 0) PauseGame();
    TBall* ball = TBall::SelectActiveBall();

    if (m_PlayStatus != kInPlay) {
        // A goal is celebrated for more than 10000 ms, then play goes to a kick-off, or to the
        // tunnel if it fell in the shoot-out.
        if (m_PlayStatus == kGoal && MatchMillisecs() > static_cast<long long>(iCelebrationTime) + 10000) {
            if (half == kShootOutHalf) {
                m_PlayStatus = kTunnel;
                FullTime(3);
            } else {
                SetUpCentre();
            }
            // The ball is released from whoever held it, so no footballer carries it into the
            // restart.
            if (ball) ball->m_iControlledBy = 0;
        }
        // Skipping waits until no keeper is off his feet. QuickSet must be 0 too, and this step
        // clears it when the ball is in play.
        if (QuickSet == 0 && KeepersOnFeet() == 1) {
            TJoyDevice& joy = GetGlobalJoyDevice();
            const bool pressed = in.KeyHit(joy.btn_call) > 0 || in.JoyHit(joy.jbtn_call, 1) > 0 ||
                                 in.JoyHit(joy.jbtn_call, 0) > 0;
            if (pressed) {
                if (m_PlayStatus == kGoal && half == kShootOutHalf) {
                    FullTime(3);
                    SkipToTunnel();
                } else if (m_PlayStatus == kGoal) {
                    SetUpCentre();
                } else if (m_PlayStatus == kTunnel) {
                    SkipToTunnel();
                } else {
                    SkipToSetPiece();
                }
            }
            GetGlobalJoyDevice().Update(-1, 0, 0);
        }
        return 0;
    }

    if (gDebugMode && in.KeyHit(kKeyF) > 0) DebugTrainingFreeKick(*this);
    if (!ball) return 0;
    // The side that touched the ball last is credited on every step in play, so this statistic
    // grows with time rather than with touches.
    if (ball->m_iLastTouchedBy != 0)
        if (const TPlayer* p = TPlayer::SelectPlayerById(ball->m_iLastTouchedBy)) AddStat(1, p->m_team, "", -1);
    // A spent shoot-out kick is settled before the clock and the lines are looked at, so one kick
    // cannot be called twice in a step.
    if (half == kShootOutHalf && ShootOutKickMissed(*ball)) {
        DoShootOut(0);
        return 0;
    }
    QuickSet = 0;
    // A zero from the clock ends the step here, before a goal or a line can be called.
    if (CheckMatchTime() == 0) return 0;

    CallPlay(*ball);
    return 0;
}

int TMatchEngine::CallPlay(TBall& ball)
{
    const int call = BallCall(ball);
    switch (call) {
    case kGoalAt1: GoalScored(1); break;
    case kGoalAt2: GoalScored(2); break;
    case kIndoorWalls: CheckIndoorBoundaries(ball, ball.BounceCoRest); break;
    case kThrowInLeft: SetUpThrowIn(SideLineL); break;
    case kThrowInRight: SetUpThrowIn(SideLineR); break;
    case kGoalKickAt1: SetUpGoalKick(GoalLine1); break;
    case kGoalKickAt2: SetUpGoalKick(GoalLine2); break;
    case kCornerAt1: SetUpCorner(GoalLine1); break;
    case kCornerAt2: SetUpCorner(GoalLine2); break;
    case kShootOutMiss: DoShootOut(0); break;
    default: break;
    }
    return call;
}

// Without a known last toucher the answer is side 1, so a throw-in or corner would then go to side
// 2.
int TMatchEngine::LastToucherSide(const TBall& ball) const
{
    const TPlayer* p = ball.m_iLastTouchedBy != 0 ? TPlayer::SelectPlayerById(ball.m_iLastTouchedBy) : nullptr;
    return p && p->m_team == 2 ? 2 : 1;
}

// Tests in order of precedence: goal, indoor walls, side lines, goal lines. GoalLine1 is the end
// with the larger z, and r is half of the ball's radius field.
int TMatchEngine::BallCall(const TBall& ball) const
{
    const float x = ball.GetX(), y = ball.GetY(), z = ball.GetZ(), r = ball.radius / 2;
    // The height of goal1 serves as the bar at both ends; without that mesh the bar is 0.
    const float bar = goal1 ? e3d::MeshHeight(goal1) : 0.0f;
    if (GoalPostL < x && x < GoalPostR && y < bar) {
        // The net's depth bounds the goal from behind, so a ball past the net is no goal. A
        // missing net gives depth 0, and no goal can be called at that end.
        const float depth1 = net1 ? e3d::MeshDepth(net1) : 0.0f, depth2 = net2 ? e3d::MeshDepth(net2) : 0.0f;
        if (z - r > GoalLine1 && z - r < GoalLine1 + depth1) return kGoalAt1;
        if (z + r < GoalLine2 && z - r > GoalLine2 - depth2) return kGoalAt2;
    }
    if (FixtureMatchType() == kIndoorTraining) return kIndoorWalls;
    // The side lines come first, so a ball beyond both lines at a corner is a throw-in.
    if (x + r < SideLineL) return kThrowInLeft;
    if (x - r > SideLineR) return kThrowInRight;
    const int t = LastToucherSide(ball);
    if (z - r > GoalLine1) {
        // Side 2 defends GoalLine1 in half 1 and side 1 in half 2. For example, in half 1 a ball
        // last touched by side 1 gives kGoalKickAt1, and SetUpGoalKick awards it to side 2.
        if (half == 1) return t == 1 ? kGoalKickAt1 : kCornerAt1;
        if (half == 2) return t == 1 ? kCornerAt1 : kGoalKickAt1;
        if (half == kShootOutHalf) return kShootOutMiss;
    } else if (z + r < GoalLine2) {
        if (half == 1) return t == 1 ? kCornerAt2 : kGoalKickAt2;
        if (half == 2) return t == 1 ? kGoalKickAt2 : kCornerAt2;
        if (half == kShootOutHalf) return kShootOutMiss;
    }
    return kPlayOn;
}

// The kick is spent once the ball turns back, passes outside the posts or drops below speed 0.1.
// It is not yet a miss while a diving keeper holds the ball.
int TMatchEngine::ShootOutKickMissed(const TBall& ball) const
{
    const float x = ball.GetX();
    const bool over = ball.GetShootingDirection() != 1 || x < GoalPostL || x > GoalPostR || ball.GetSpeed() < 0.1f;
    if (!over) return 0;
    const TPlayer* holder = ball.m_iControlledBy != 0 ? TPlayer::SelectPlayerById(ball.m_iControlledBy) : nullptr;
    return !holder || !holder->KeeperDiving() ? 1 : 0;
}

// Writes the chosen person's id through the reference, or 0 if nobody qualifies, and returns the
// distance divided by the pitch scale. Set pieces pass the taker field itself as id. With keeper 0
// the keepers are left out, with 1 they are included.
int TMatchEngine::GetDistanceToNearestPlayer(float x, float z, int mode, int& id, int team, int leaveOut, int keeper)
{
    id = 0;
    float best = 999999999.0f;
    // Every footballer asks this twice per step: the list is walked in place.
    for (TGameObject* o : TGameObject::List()) {
        const auto* p = dynamic_cast<const TPlayer*>(o);
        if (!p) continue;
        const TPerson* person = p->m_Person;
        if (p->m_team != team || !person || person->m_SelectionNo >= 11 || person->m_Id == leaveOut) continue;
        if (person->m_MatchYellows >= 2 || person->m_MatchReds != 0 || person->m_MatchInjured != 0) continue;
        if (p->m_state == TPlayer::kSentOff) continue;
        if (keeper != 0 && keeper != 1) continue;
        if (person->m_SelectionNo == 0 && keeper != 1) continue;
        const float d = GetDistance(x, z, p->GetX(), p->GetZ());
        if (d < best) {
            // The stored distance loses its fraction, so near ties go to the footballer listed
            // first: after one at 7.9, stored as 7, another at 7.3 is not chosen.
            id = person->m_Id;
            // Mode 1 keeps the distance of the nearest goal-side footballer
            // while the id may name a nearer one who is not.
            if (mode == 0 || (mode == 1 && p->m_GoalSide != 0)) best = std::trunc(d);
        }
    }
    const float scale = pitchscale > 0 ? pitchscale : 1.0f;
    return static_cast<int>(best / scale);
}

int TMatchEngine::GetKeeperId(int team) const { return TPlayer::GetKeeperId(team); }

// Returns 0 if a keeper of either side is off his feet, and 1 if no keeper is found at all.
int TMatchEngine::KeepersOnFeet() const
{
    for (const TPlayer* p : Footballers())
        if (p->m_Person && p->m_Person->m_SelectionNo == 0 && !p->PlayerOnFeet()) return 0;
    return 1;
}

int TMatchEngine::SkipToTunnel()
{
    // SetUpCentre below swaps the attacking side, so the opposite one is stored here: after half
    // 1, 2 becomes 1 and side 1 kicks off.
    if (half == 1) m_iAttackingTeam = 2;
    else if (half == 2) m_iAttackingTeam = 1;
    TPlayer::SetTunnelPositions(half);
    // The spot is zeroed first because QuickSetPositions puts the ball on whatever spot is stored.
    if (TBall* ball = TBall::SelectActiveBall()) ball->m_iSetPieceX = ball->m_iSetPieceZ = 0;
    TBall::QuickSetPositions();
    matchstatus = kMenu;
    MatchView().UpdateScreenMatch(*this);
    SetUpCentre();
    return 0;
}

int TMatchEngine::SkipToSetPiece()
{
    AppLog("SkipToSetPiece");
    const TBall* ball = TBall::SelectActiveBall();
    if (ball && ball->m_iSetPieceTaker != 0) {
        const TPlayer* taker = TPlayer::SelectPlayerById(ball->m_iSetPieceTaker);
        // Once the taker has begun to build up his kick, the skip is refused so that it does not
        // move him in mid-kick.
        if (taker && taker->m_kickpower > 0) {
            AppLog("Kickpower > 0");
            return 0;
        }
    }
    if (localPlayer) localPlayer->Joy().b_calling = 0;
    TBall::QuickSetPositions();
    TPlayer::QuickSetPositions();
    return 0;
}

// Covers statuses 2 to 7 and 10, leaving out goal (8) and tunnel (9). TBall::CheckSetPiece uses it
// to decide whether a missing taker may be replaced.
int TMatchEngine::SetPiece() const { return (m_PlayStatus >= 2 && m_PlayStatus <= 7) || m_PlayStatus == 10 ? 1 : 0; }

std::string TMatchEngine::GetPlayStatusAsString() const
{
    static const char* const kNames[] = {"Unknown",   "In Play", "Throw In", "Goal Kick", "Corner",   "Free Kick",
                                         "Penalty",   "Centre",  "Goal!",    "Tunnel",    "Shoot Out"};
    return m_PlayStatus >= 0 && m_PlayStatus <= 10 ? kNames[m_PlayStatus] : "Unknown";
}

// The edges do not count here and the goal line closes the box, unlike
// TBall::CheckSetPieceInsideBox, which includes its edges and has no outer limit.
int TMatchEngine::SpotInBox(float x, float z) const
{
    if (!(PenBoxL < x && x < PenBoxR)) return 0;
    return (PenBoxD1 < z && z < GoalLine1) || (GoalLine2 < z && z < PenBoxD2) ? 1 : 0;
}

// A positive margin widens the pitch on all four sides and a negative one narrows it.
int TMatchEngine::SpotOnPitch(float x, float z, int margin) const
{
    return SideLineL - margin < x && x < SideLineR + margin && GoalLine2 - margin < z && z < GoalLine1 + margin ? 1
                                                                                                             : 0;
}

// The user's own device comes before the global one. The idle fallback is a single shared object,
// so callers can write to the result without testing it.
TJoyDevice& TMatchEngine::GetGlobalJoyDevice()
{
    if (localPlayer) return localPlayer->Joy();
    if (globaljoydevice1) return *globaljoydevice1;
    // No controller was made (a tool without the start-up): one that is never pressed.
    static TJoyDevice idle;
    return idle;
}

int TMatchEngine::CheckTenYardsAreClear()
{
    const TBall* ball = TBall::SelectActiveBall();
    if (!ball) return 1;
    const float sx = static_cast<float>(ball->m_iSetPieceX), sz = static_cast<float>(ball->m_iSetPieceZ);
    constexpr double kRad = 3.14159265358979323846 / 180.0;
    for (TPlayer* p : Footballers()) {
        const float x = p->GetX(), z = p->GetZ();
        // The clearance is 100 scaled units plus the footballer's own radius.
        const float d = GetDistance(sx, sz, x, z), c = 100 * pitchscale + p->radius;
        if (!(d < c) || !p->mesh) continue;
        // Adding 180 degrees turns the angle towards the spot into one away from it. The move is
        // twice the shortfall: with c 105 and d 95 he goes 20 outwards and ends at 115.
        const double a = std::atan2(sz - z, sx - x) / kRad + 180;
        e3d::PositionEntity(p->mesh, static_cast<float>(x + 2 * (c - d) * std::cos(a * kRad)), p->GetY(),
                            static_cast<float>(z + 2 * (c - d) * std::sin(a * kRad)));
    }
    return 1;
}
