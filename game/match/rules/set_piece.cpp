// The ball's side of a set piece: whether everything is ready for the taker
// (the readiness test the ball runs every step), the delay, the spot and the
// boxes; and the skill challenges' served balls and target rings.
#include "app/applog.h"
#include "app/globals.h"
#include "app/random.h"
#include "game/match/play/joy_device.h"
#include "game/match/play/player.h"
#include "game/match/core/match_audio.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/match/rules/referee_support.h"
#include "game/match/play/ball.h"
#include "game/model/club.h"
#include "game/model/person.h"
#include "game/model/screen_message.h"
#include "game/worldcore/number_adjust.h"
#include "game/worldcore/pitch_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Holds a dead ball until its restart can be taken, and runs the ball drills of the skill
// challenges. CheckSetPiece puts its conditions in a fixed order and gives up at the first that
// fails, noting the reason; the countdown moves on only when the earlier tests pass. Footballers
// who do not reach their places are put there once a wait limit is over, so a restart does not
// hang on them. SetSetPieceDelay must start each set piece, since it resets the countdown and the
// waits. NewBallPlease serves a ball to the user, and CheckTargetBounce scores where a challenge
// kick lands.
constexpr int kInPlay = 1, kThrowIn = 2, kFreeKick = 5, kPenalty = 6, kCentre = 7, kGoal = 8, kTunnel = 9,
              kShootOut = 10;
constexpr int kSkillChallenge = 8, kIndoorTraining = 6;

// The -1 keeps a footballer without a person from being taken for a keeper, whose number is 0.
int SelectionOf(const TPlayer& p) { return p.m_Person ? p.m_Person->m_SelectionNo : -1; }

std::string Name(const TPlayer& p) { return p.m_Person ? p.m_Person->GetKnownName() : std::string(); }

float ToDestination(const TPlayer& p) { return GetDistance(p.GetX(), p.GetZ(), p.m_desX, p.m_desZ); }

void PutOnDestination(TPlayer& p)
{
    // Without a mesh nothing moves, so a caller that depends on the new place has to measure
    // again.
    if (!p.mesh) return;
    e3d::PositionEntity(p.mesh, p.m_desX, 0, p.m_desZ);
    e3d::ResetEntity(p.mesh);
}

// Starts or goes on waiting; true once the wait has lasted the limit.
bool WaitedTooLong(long long& since, long long now)
{
    // Zero means that no wait is running, so the caller must set the field back to 0 once the
    // obstacle is gone.
    if (since == 0) since = now;
    return now - since >= TBall::kWaitLimit;
}

} // namespace

// Returns 1 when the ball is in play or the taker may kick, and 0 while something is awaited. It
// also acts: it may move the ball and footballers, change the user's footballer or name a new
// taker.
int TBall::CheckSetPiece()
{
    TMatchEngine* me = matchengine;
    if (!me) return 0;
    TMatchEngine& m = *me;
    if (m.matchstatus != TMatchEngine::kPlaying) {
        NoteReadiness("Not in progress");
        return 0;
    }
    const int ps = m.m_PlayStatus;
    if (ps == kInPlay) {
        NoteReadiness("");
        return 1;
    }
    // The spot is brought onto the pitch before the ball is compared with it; otherwise the ball
    // could be sent back to a place outside.
    ValidateSetPiecePosition();
    const std::vector<TPlayer*> all = referee::Footballers();
    // A footballer sent off leaves across the left side line, and the restart waits until his x is
    // no longer beyond SideLineL on the pitch side.
    for (const TPlayer* p : all)
        if (p->m_state == TPlayer::kSentOff && p->GetX() > m.SideLineL) {
            NoteReadiness("Waiting for sent off player");
            return 0;
        }
    const float speed = GetSpeed();
    // A ball below height 10 may still move at up to 4, a higher one must be under 1: speed 3
    // passes at height 5 but waits at height 20.
    if (!(speed < 1 || (speed < 4 && GetY() < 10))) {
        NoteReadiness("Not Ready: BALL NOT SLOWED");
        return 0;
    }
    // After a goal or in the tunnel the ball may lie anywhere; otherwise it must be within 1 unit
    // of the spot on both axes.
    if (ps != kGoal && ps != kTunnel &&
        (std::abs(GetX() - m_iSetPieceX) > 1 || std::abs(GetZ() - m_iSetPieceZ) > 1)) {
        vecVelocity.SetXYZ(0, 0, 0);
        // Only the thrower's own hold keeps the ball off its spot: a footballer
        // sent off with the ball at his feet takes it beyond the line, where the
        // thrower, waited for at the ball, would never arrive.
        if (!(ps == kThrowIn && m_iControlledBy != 0 && m_iControlledBy == m_iSetPieceTaker)) {
            // The ball is put back and this step still answers 0; a later call finds it in place
            // and goes on.
            QuickSetPositions();
            NoteReadiness("Not ready: Ball position");
            return 0;
        }
    }
    m_fCurlAmount = 0;
    m_iCurlCountDown = 0;
    const long long now = MatchMillisecs();
    TPlayer* taker = TPlayer::SelectPlayerById(m_iSetPieceTaker);

    if (m.teammode != 0 && m_iSetPieceTaker > 0 && m.localPlayer) {
        TPlayer* local = m.localPlayer;
        if (taker && taker->m_team == local->m_team && taker != local) {
            TPlayer::ChangeLocalPlayer(taker, 0);
        } else if ((ps == kPenalty || ps == kShootOut) && !local->IsKeeper()) {
            // The user keeps goal against the penalty.
            const TClub* club = local->m_team == 1 ? m.Club1 : local->m_team == 2 ? m.Club2 : nullptr;
            if (club)
                for (const auto& person : club->l_Squad)
                    if (person && person->m_SelectionNo == 0) {
                        if (TPlayer* keeper = TPlayer::SelectPlayerById(person->m_Id))
                            TPlayer::ChangeLocalPlayer(keeper, 0);
                        break;
                    }
        }
    }

    if (!taker) {
        NoteReadiness("No taker");
        // A taker who left the pitch would hold the set piece for ever: the
        // referee names the side's nearest footballer instead.
        if (m.SetPiece() && WaitedTooLong(m_iTakerWaitSince, now)) {
            m_iTakerWaitSince = 0;
            m.GetDistanceToNearestPlayer(static_cast<float>(m_iSetPieceX), static_cast<float>(m_iSetPieceZ), 0,
                                         m_iSetPieceTaker, m.m_iAttackingTeam, 0, 0);
            AppLog("Taker named: " + std::to_string(m_iSetPieceTaker));
        }
        return 0;
    }
    m_iTakerWaitSince = 0;
    // The taker has to come within 8 yards of the ball by himself; this test does not move him.
    if (GetDistance(taker->GetX(), taker->GetZ(), GetX(), GetZ()) > Yards(8)) {
        NoteReadiness("Not Ready: Taker");
        return 0;
    }
    // The keeper is checked once per set piece. When the flag is set he may leave his place
    // without holding up the kick, until SetSetPieceDelay clears it.
    if (m_iKeeperReady == 0) {
        if (ps == kFreeKick)
            for (TPlayer* p : all)
                if (SelectionOf(*p) == 0 && p->m_controller == TPlayer::kComputer && ToDestination(*p) > Yards(1)) {
                    PutOnDestination(*p);
                    NoteReadiness("Not Ready: KEEPER " + Name(*p));
                    return 0;
                }
        m_iKeeperReady = 1;
    }
    if (ps == kThrowIn) {
        // The thrower stands a little outside the line: with a spot at x -500 and a pitch scale of
        // 10 he is put at -504, and at 504 on the other side.
        const float step = 0.4f * m.pitchscale;
        const int tx = m_iSetPieceX < 0 ? static_cast<int>(m_iSetPieceX - step) : static_cast<int>(m_iSetPieceX + step);
        if (taker->GetX() != tx || taker->GetZ() != m_iSetPieceZ)
            e3d::PositionEntity(taker->mesh, static_cast<float>(tx), taker->GetY(), static_cast<float>(m_iSetPieceZ));
    }
    // Both keepers must be within 0.75 yards of their places, but only while the delay runs; at
    // delay 0 the keeper may move without stopping the kick.
    if ((ps == kPenalty || ps == kShootOut) && m_iSetPieceDelay > 0) {
        const auto offPlace = [&all] {
            for (const TPlayer* p : all)
                if (SelectionOf(*p) == 0 && ToDestination(*p) > Yards(0.75f)) return true;
            return false;
        };
        if (offPlace()) {
            NoteReadiness("Keeper Not Ready For Penalty");
            // A computer keeper who cannot reach his place is put there after
            // a while, as the wall and the buddy are.
            if (!WaitedTooLong(m_iKeeperWaitSince, now)) return 0;
            for (TPlayer* p : all)
                if (SelectionOf(*p) == 0 && p->m_controller != TPlayer::kHuman && ToDestination(*p) > Yards(0.75f))
                    PutOnDestination(*p);
            // Measured again because a keeper led by a human is not moved, and he goes on holding
            // the kick until he is in place.
            if (offPlace()) return 0;
        }
    }
    m_iKeeperWaitSince = 0;

    // A wall or buddy who cannot reach his place is put there after a
    // while, as the free kick's keeper is at once.
    std::vector<TPlayer*> stuck;
    if (ps == kFreeKick)
        for (TPlayer* p : all)
            if (p->m_InWall == 1 && p->m_controller != TPlayer::kHuman && ToDestination(*p) > Yards(3)) {
                NoteReadiness("Wall Not Ready:" + Name(*p));
                stuck.push_back(p);
                break;
            }
    // The buddy is looked at only if no one in the wall is late; both share one wait.
    if (stuck.empty() && m_iSetPieceBuddy != 0)
        if (TPlayer* buddy = TPlayer::SelectPlayerById(m_iSetPieceBuddy); buddy && ToDestination(*buddy) > Yards(5)) {
            NoteReadiness("Not Ready: BUDDY");
            stuck.push_back(buddy);
        }
    if (!stuck.empty()) {
        if (!WaitedTooLong(m_iWallWaitSince, now)) return 0;
        // After the limit the whole wall and the buddy go exactly to their places, even those
        // already within the allowed distance. Humans in the wall are spared, but the buddy is
        // moved whoever controls him.
        for (TPlayer* p : all)
            if ((ps == kFreeKick && p->m_InWall == 1 && p->m_controller != TPlayer::kHuman) ||
                (m_iSetPieceBuddy != 0 && p->PersonId() == m_iSetPieceBuddy))
                if (ToDestination(*p) > 0) PutOnDestination(*p);
        AppLog("Wall and buddy put on their places");
    }
    m_iWallWaitSince = 0;

    // When the delay is used up the ball is handed to the taker. A goal never gets this far, so a
    // celebration does not turn into a kick.
    if (m_iSetPieceDelay == 0 && ps != kGoal) {
        m_iControlledBy = m_iSetPieceTaker;
        if (m_bSetPieceReady == 0 && ps != kPenalty && ps != kShootOut && ps != kCentre) m.CheckComManagement();
        NoteReadiness("Set-Piece Ready");
        return 1;
    }
    // The delay falls by 500 for each wait of more than 500 ms: a delay of 2 seconds goes 2000,
    // 1500, 1000, 500, 0. A long pause between calls still takes off a single 500.
    if (now > m_iSetPieceTime + 500) {
        m_iSetPieceTime = now;
        m_iSetPieceDelay -= 500;
        // Kicks are cleared as the delay runs out, so power built up while waiting is not released
        // at the restart.
        if (m_iSetPieceDelay == 0) TPlayer::ResetKicksAll();
    }
    NoteReadiness("Not Ready: DELAY " + std::to_string(static_cast<int>(m_iSetPieceDelay)));
    return 0;
}

// Called on every step, so it logs a state only when it changes. The empty state of a ball in play
// is stored but not logged, and lets the same reason be logged again at the next set piece.
void TBall::NoteReadiness(const std::string& state)
{
    if (state == m_sReadiness) return;
    m_sReadiness = state;
    if (!state.empty()) AppLog(state);
}

// The play status must be set before this call, because the kicked-by mark starts at 0 for a
// kick-off and at -1 for anything else. A delay of 0 seconds lets the ball be ready as soon as the
// other tests pass.
void TBall::SetSetPieceDelay(int seconds)
{
    m_iSetPieceDelay = static_cast<float>(seconds) * 1000;
    m_iSetPieceTime = MatchMillisecs();
    m_iSetPieceKickedBy = matchengine && matchengine->m_PlayStatus == kCentre ? 0 : -1;
    m_iKeeperReady = 0;
    m_iWallWaitSince = m_iTakerWaitSince = m_iKeeperWaitSince = 0;
}

void TBall::ValidateSetPiecePosition()
{
    if (!matchengine) return;
    const TMatchEngine& m = *matchengine;
    // The upper limit is raised to at least the lower one, because std::clamp has no defined
    // result when its limits are reversed.
    m_iSetPieceX = std::clamp(m_iSetPieceX, m.SideLineL, std::max(m.SideLineL, m.SideLineR));
    m_iSetPieceZ = std::clamp(m_iSetPieceZ, m.GoalLine2, std::max(m.GoalLine2, m.GoalLine1));
}

// Works on the active ball, whichever ball the caller holds. Its speed is zeroed as well, or it
// would roll off the spot it was just put on.
void TBall::QuickSetPositions()
{
    AppLog("Ball: QuickSetPositions");
    TBall* ball = SelectActiveBall();
    if (!ball || !ball->mesh) return;
    e3d::PositionEntity(ball->mesh, static_cast<float>(ball->m_iSetPieceX), ball->radius,
                        static_cast<float>(ball->m_iSetPieceZ));
    e3d::ResetEntity(ball->mesh);
    ball->vecVelocity.SetXYZ(0, 0, 0);
}

// Returns 1 for the box at the GoalLine1 end, 2 for the other and 0 for neither. Edges count, and
// a spot behind the goal line still counts. Indoor training has no boxes, so a free kick there
// does not become a penalty.
int TBall::CheckSetPieceInsideBox() const
{
    if (!matchengine || matchengine->FixtureMatchType() == kIndoorTraining) return 0;
    const TMatchEngine& m = *matchengine;
    if (m.PenBoxL <= m_iSetPieceX && m_iSetPieceX <= m.PenBoxR) {
        if (m_iSetPieceZ >= m.PenBoxD1) return 1;
        if (m_iSetPieceZ <= m.PenBoxD2) return 2;
    }
    return 0;
}

int TBall::BallInBox() const
{
    if (!matchengine) return 0;
    const TMatchEngine& m = *matchengine;
    const float x = GetX(), z = GetZ();
    // Both ends count alike, and so does the ground behind the goal lines; the ball's height plays
    // no part.
    return m.PenBoxL <= x && x <= m.PenBoxR && !(m.PenBoxD2 < z && z < m.PenBoxD1) ? 1 : 0;
}

void TBall::ResetJumpSpots() { m_iJumpSpotX = m_iJumpSpotZ = m_iDiveSpotX = m_iDiveSpotZ = 0; }

// Removes every ball and serves a new one from the touchline area towards the user. Challenge
// types 1 and 2 get none, and without a user the new ball stays unserved.
int TBall::NewBallPlease()
{
    AppLog("NewBallPlease");
    TMatchEngine* me = matchengine;
    if (!me) return 0;
    TMatchEngine& m = *me;
    const int type = m.challenge_type;
    if (type == 1 || type == 2) return 0;
    const int kind = type == 3 ? 2 : 3; // a pass, else a lob
    for (TGameObject* o : List())
        if (auto* b = dynamic_cast<TBall*>(o)) b->Kill();
    m.challenge_kicktime = 0;
    m.GetGlobalJoyDevice().b_calling = 0;
    TBall* ball = Create(1);
    ball->m_iBallQuickPassId = PlayerId;
    TPlayer* user = TPlayer::SelectPlayerById(PlayerId);
    if (!user || !ball->mesh) return 0;
    // The ball comes from the user's own side of the pitch, 52 yards from the centre line of x.
    const float x = user->GetX() > 0 ? Yards(52) : Yards(-52);
    int z = static_cast<int>(user->GetZ());
    ValidateMinMax(z, static_cast<int>(Yards(-50)), static_cast<int>(Yards(50)));
    // The random shift follows the limit of 50 yards, so the ball may start up to 50 units beyond
    // it.
    z += Rand(-50, 50);
    e3d::PositionEntity(ball->mesh, x, ball->radius, static_cast<float>(z));
    e3d::ResetEntity(ball->mesh);
    float tx = user->GetMetaX(), tz = user->GetMetaZ();
    user->ValidatePitchPosition(tx, tz, 4);
    const float bx = ball->GetX(), bz = ball->GetZ();
    const float d = GetDistance(bx, bz, tx, tz);
    // A top speed of 0 is replaced by 1 to keep the division below defined.
    const float top = ball->TopSpeed != 0 ? ball->TopSpeed : 1.0f;
    // The serve is made as a kick by the user's own footballer, so his kick type, power and
    // direction are overwritten.
    user->m_kicktype = kind;
    // Power grows with the distance: with d 600 and top 30 a pass gets 20, and a lob 15, or 20 in
    // types 5 and 6. Up to 0.5 is then added or taken off.
    user->m_kickpower = kind == 2 ? d / top : d / top * (type == 5 || type == 6 ? 1.0f : 0.75f);
    user->m_kickpower += static_cast<float>(Rnd(-0.5, 0.5));
    user->m_kickdirection = -GetDirection(bx, bz, tx, tz);
    ball->vecVelocity.X = 0;
    ball->vecVelocity.Z = 0;
    ball->Kick(*user, kind, 0);
    return 0;
}

// Scores the first bounce of a challenge kick by its distance from the target, and lights up the
// ring that was hit.
int TBall::CheckTargetBounce()
{
    TMatchEngine* me = matchengine;
    if (!me || !m_bActiveBall || me->FixtureMatchType() != kSkillChallenge) return 0;
    TMatchEngine& m = *me;
    const long long now = MatchMillisecs();
    if (now < m_iCurlCountDown + 500 || std::abs(m_iPosWhenKickedX) > m.SideLineR || m.challenge_bounce != 0) return 0;
    // Marked before the target is looked for, so later bounces are ignored even when this one
    // earns nothing.
    m.challenge_bounce = 1;
    const e3d::EntityPtr& target = m.challenge_target[0];
    if (!target) return 0;
    const float tx = e3d::EntityX(target, 1), tz = e3d::EntityZ(target, 1);
    const float d = GetDistance(GetX(), GetZ(), tx, tz);
    // The limits are tested from the inside out: 2 yards is not under 1.4 but is under 2.9, so it
    // is ring 2. Ring 0 is a miss.
    const int ring = d < Yards(1.4f) ? 1 : d < Yards(2.9f) ? 2 : d < Yards(4.7f) ? 3 : 0;
    if (ring != 0) {
        e3d::HideEntity(target);
        if (m.challenge_target[ring]) e3d::ShowEntity(m.challenge_target[ring]);
        m.challenge_targethighlight = static_cast<int>(now);
    }
    const float scale = m.pitchscale > 0 ? m.pitchscale : 1.0f;
    // A longer kick is worth more: 3000 units at a pitch scale of 10 give k 30. Anything short of
    // a full step is cut off.
    const int k = std::max(0, static_cast<int>(GetDistance(float(m_iPosWhenKickedX), float(m_iPosWhenKickedZ), tx, tz) /
                                               scale / 10));
    AppLog("distancepoints: " + std::to_string(k));
    int points = 0;
    // In type 10 the ring multiplies the distance, so k 30 in ring 2 gives 60, while a kick with k
    // 0 earns nothing even on target. Type 2 pays a fixed 30, 20 or 10, and other types pay
    // nothing.
    if (m.challenge_type == 10) points = ring == 1 ? 3 * k : ring == 2 ? 2 * k : ring == 3 ? k : 0;
    else if (m.challenge_type == 2) points = ring == 1 ? 30 : ring == 2 ? 20 : ring == 3 ? 10 : 0;
    if (points > 0) {
        MatchAudio().Play(TMatchChannel::Training, m.snd_ChallengeTarget);
        m.challenge_points += points;
        int sx = 0, sy = 0;
        // The points appear where the ball is seen on the screen; without a camera the position
        // stays at 0, 0.
        if (camera_match) {
            e3d::CameraProject(camera_match, GetX(), GetY(), GetZ());
            sx = static_cast<int>(e3d::ProjectedX());
            sy = static_cast<int>(e3d::ProjectedY());
        }
        TScreenMessage::Create("+" + std::to_string(points), 3, 2, sx, sy, 1, 1, -1);
    }
    return 0;
}
