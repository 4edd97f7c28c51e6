// What every footballer reads during a step, refreshed for all of them
// before any moves: distances, flags, rating and energy; then each side's
// roles by distance to the ball's predicted point (who chases, covers,
// dribbles, takes the set piece, celebrates), the team-mode hand-over of the
// user's control, and each footballer's worth as a pass receiver.
#include "app/random.h"
#include "game/match/play/joy_device.h"
#include "game/match/play/player.h"
#include "game/match/core/match_engine.h"
#include "game/match/play/ball.h"
#include "game/model/club.h"
#include "game/model/person.h"
#include "game/worldcore/pitch_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Fills the players' fields that later decisions of the step read, in two phases over the object
// list. Measure writes distances and flags, and may take the ball from its holder, so it runs for
// both sides before Roles looks at either. Roles then walks one side from the nearest man outwards
// with running counters, so a role given early limits what is left for those behind. PassPotential
// scores a man once his state is settled. The work reaches the game step through the hooks set at
// the end.
constexpr int kInPlay = 1, kThrowIn = 2, kGoalKick = 3, kGoal = 8;
constexpr int kMidfieldRow = 15, kDefenceRow = 13;

// Falls back to 1 without an engine or with a scale of 0, because callers divide by it.
float Scale() { return matchengine && matchengine->pitchscale != 0 ? matchengine->pitchscale : 1.0f; }

bool Controls(const TBall& ball, const TPlayer& p)
{
    // A free ball has controller 0, so without the id test a footballer with no person id would
    // seem to hold it.
    const int id = p.PersonId();
    return id != 0 && ball.m_iControlledBy == id;
}

float NearestOpponent(TPlayer& p, int mode)
{
    return static_cast<float>(matchengine->GetDistanceToNearestPlayer(p.GetX(), p.GetZ(), mode, p.m_NearestOpponentId,
                                                                      p.GetOpponentTeam(), 0, 0));
}

// Phase 1 for one footballer.
void Measure(TPlayer& p, TBall& ball, TMatchEngine& me)
{
    p.m_DistanceToBall = p.GetDistanceToBall(0);
    // A ball more than 5 away in open play is released here, before Roles asks who holds it, so
    // the side that lost it can send a chaser in the same step.
    if (me.m_PlayStatus == kInPlay && Controls(ball, p) && p.m_DistanceToBall > 5) ball.m_iControlledBy = 0;
    p.m_DistanceToMetaBall = p.GetDistanceToBall(1);
    float ix = 0, iz = 0;
    p.GetIntercept(ball, ix, iz);
    p.m_DistanceToIntercept = GetDistance(p.GetX(), p.GetZ(), ix, iz) / Scale();
    p.m_DirectionToBall = p.GetDirectionToBall(0);
    p.m_DirectionToMetaBall = p.GetDirectionToBall(1);
    p.m_GoalSide = p.GetGoalside();
    p.m_DistanceToGoalOpp = p.GetDistanceFromGoal(1);
    p.m_DistanceToGoalOwn = p.GetDistanceFromGoal(0);
    p.m_DistToNearestOpponentGoalside = NearestOpponent(p, 1);
    p.m_DistToNearestOpponent = NearestOpponent(p, 0);
    p.m_DistToNearestOpponentAhead = p.GetDistanceOfNearestOpponentAhead();
    p.UpdateOffSide(0);
    if (p.m_Person) p.m_Person->UpdateMatchRating(me.matchmin, me.matchscore1, me.matchscore2, p.m_team);
    if (me.matchsec != me.lastSecond) p.UpdateEnergy();
    // Unsteady legs. Below 1 the bounds turn round (1, 0) and no fall can follow.
    if (Rand(1, 200) == 1 && me.m_PlayStatus == kInPlay) {
        // a cannot pass the alcohol level and b starts at 20, so a level of 20 or less brings no
        // fall.
        const int a = Rand(1, p.m_Person ? static_cast<int>(p.m_Person->m_Alcohol) : 0);
        const int b = Rand(20, 200);
        if (a > b) p.FallOver(1);
    }
}

void PassPotential(TPlayer& p, const TBall& ball, const TMatchEngine& me, bool keeperHasBall)
{
    // Lower is better: open space and skill subtract, pressure and offside add. Statuses 6 to 10
    // skip the main terms and keep 0 until the adjustments at the end.
    float pp = 0;
    const int ps = me.m_PlayStatus;
    const bool controls = Controls(ball, p);
    const bool goalSide = p.m_GoalSide != 0;
    if (ps == kThrowIn) {
        // A man 10 from the ball with an opponent 8 away scores -6; one 20 away with an opponent
        // at 3 scores 14, so the near, free man wins.
        pp = p.m_DistanceToBall - 2 * p.m_DistToNearestOpponent;
    } else if (ps == kGoalKick) {
        pp = -2 * p.m_DistToNearestOpponent;
        if (p.m_OffSide) pp += 2 * p.m_DistanceToBall;
    } else if (ps < 6 || ps > 10) {
        if (p.m_DistanceToGoalOwn < 60) pp -= p.m_DistanceToGoalOpp;
        if (!goalSide && !controls) {
            // Width counts from 5 to 25: a man in the middle still gets 5, and one 40 out gets 25.
            const int w = std::clamp(static_cast<int>(std::fabs(p.GetX()) / Scale()), 5, 25);
            pp -= static_cast<float>(w) * me.cWingImportance;
        }
        pp -= std::clamp(p.m_DistToNearestOpponent, 1.0f, 30.0f) * me.cDistanceToOpponentImportance;
        // Space counts a second time, without the cap of 30. With an importance of 1 and an
        // opponent 12 away, the two lines take off 24, or 15 when goal side, or 12 for an offside
        // man without the ball.
        if (!p.m_OffSide || controls)
            pp -= p.m_DistToNearestOpponent * me.cDistanceToOpponentImportance * (goalSide ? 0.25f : 1.0f);
        if (keeperHasBall && p.m_DistToNearestOpponent < 20) pp += p.m_DistanceToGoalOpp;
        if (controls) {
            // An opponent 5 ahead costs the man on the ball 35, but a possible receiver 12.5 by
            // the gentler rule below.
            if (p.m_DistToNearestOpponentAhead < 15) pp += (15 - p.m_DistToNearestOpponentAhead) * 3.5f;
            pp -= (p.m_Person ? p.m_Person->m_AbDribblingF : 0) * me.cDribbleSkillImportance;
            if (p.GetDistanceToByline(1) < 5 && std::fabs(p.GetX()) > Yards(12)) pp += 100;
        } else {
            if (p.m_DistToNearestOpponentAhead < 10) pp += (10 - p.m_DistToNearestOpponentAhead) * 2.5f;
            pp += p.m_DistanceToBall * me.cDistanceToBallImportance * (goalSide ? 1.0f : 0.5f);
        }
        if (p.m_team == me.m_iAttackingTeam && ball.m_iControlledBy > 0 && !controls) {
            // These assignments replace the sum so far, so their order counts: offside sets 1000
            // even where closeness had set 5000, and the own-goal 50 is added after both.
            if (p.m_DistanceToBall < 8) pp = 5000;
            const int s = p.direction >= 180 ? 1 : -1;
            if (s != p.GetShootingDirection()) pp += 50;
            if (p.m_OffSide) pp = 1000;
            if (p.m_DistanceToGoalOwn < 30) pp += 50;
        }
        if (p.m_DistanceToGoalOpp < 30 && p.m_DistanceToBall < 20) {
            const double a = -static_cast<double>(
                GetDirection(p.GetX(), p.GetZ(), static_cast<float>(p.GetGoalX()), static_cast<float>(p.GetGoalZ(1))));
            const int shooting = p.GetShootingDirection();
            if (shooting != 0) {
                const double g =
                    std::fabs(static_cast<double>(GetDiffBetweenTwoAngles(static_cast<float>(a), shooting == 1 ? 270.0f : 90.0f, 1)));
                // g is how far the line to goal turns from straight ahead. Directly in front (g 0)
                // takes off 90, at 60 degrees 60. Without a shooting direction there is nothing to
                // measure from, so the step is skipped.
                pp = static_cast<float>(static_cast<double>(pp) - (180.0 - g) * 0.5);
            }
        }
    }
    // Overrides whatever was summed, so a man on the centre spot is a last choice; the smaller
    // terms below still apply.
    if (GetDistance(p.GetX(), p.GetZ(), 0, 0) < Yards(3)) pp = 10000;
    // With the ball on the centre spot the scores are shuffled by up to 30, so the pass from there
    // varies.
    if (std::fabs(ball.GetX()) < Yards(3) && std::fabs(ball.GetZ()) < Yards(3)) pp += static_cast<float>(Rand(1, 30));
    if (p.m_controller == TPlayer::kHuman && p.joydevice && p.joydevice->b_calling && me.localPlayer)
        pp -= static_cast<float>(me.localPlayer->m_teammaterelationship);
    if (me.quickmatch == 0 && controls)
        if (const TClub* club = p.GetClub()) pp -= club->m_Harmony * 0.25f;
    p.m_PassPotential = pp;
}

// Phase 2 for one side, its footballers in list order.
void Roles(int team, std::vector<TPlayer*>& side, TBall& ball, TMatchEngine& me, bool keeperHasBall)
{
    if (side.empty()) return;
    // The sort key is a static shared by the game objects, so it is set right before the sort that
    // relies on it. The stable sort keeps list order between equals.
    TGameObject::sortby = 24;
    std::stable_sort(side.begin(), side.end(), [](const TPlayer* a, const TPlayer* b) { return a->Compare(*b) < 0; });
    const int ps = me.m_PlayStatus;
    int order = 1, chasers = 0, covers = 0, localSeen = 0;
    // Starting at 2 fails both chaser tests below; 1 would still leave room for the second chaser.
    if (ball.m_iControlledBy != 0 &&
        std::any_of(side.begin(), side.end(), [&](const TPlayer* p) { return Controls(ball, *p); }))
        chasers = 2; // a side in possession has no chaser
    for (TPlayer* f : side) {
        TPlayer* local = me.localPlayer;
        if (local && me.teammode == 1 && f->m_team == local->m_team && ps == kInPlay) {
            if (f->PersonId() == local->PersonId()) localSeen = 1;
            else if (!localSeen) {
                // Control moves to a nearer teammate met before the user's man. A result of 0
                // leaves localSeen clear, so the next one in line is tried; once it is set, those
                // further out go to the computer.
                if (Controls(ball, *f) || f->SelectionNo() > 0) localSeen = TPlayer::ChangeLocalPlayer(f, 2000);
            } else {
                f->m_controller = TPlayer::kComputer;
            }
        }
        switch (f->m_state) {
        case TPlayer::kFallenOver: case TPlayer::kSliding: case TPlayer::kJumpingHeader: case TPlayer::kDivingHeader:
        case TPlayer::kSentOff: f->m_DistanceOrder = 99; break;
        case TPlayer::kDiving: case TPlayer::kJumping: case TPlayer::kCatching: break;
        default:
            // Men on the ground or sent off use up no number, so 1 is the nearest man able to act.
            // GetKeeperLocation relies on that.
            f->m_DistanceOrder = order++;
            // Roles last one step and must be earned again from here.
            f->m_state = TPlayer::kFormation;
            if (ps == kInPlay) {
                if (!keeperHasBall && f->SelectionNo() > 0) {
                    const int position = f->m_Person ? f->m_Person->m_Position : 0;
                    const int place = f->PosFromSelectionNo(f->SelectionNo());
                    // The man who took the set piece may not chase his own kick, though he may
                    // still cover.
                    const bool mayChase = ball.m_iSetPieceKickedBy != f->PersonId();
                    // A second chaser comes in only behind a first chaser and a cover, near his
                    // own goal. The nearest may chase, the next cover and the third chase too,
                    // which brings the count to 2 and closes the role.
                    const bool second = chasers == 1 && covers == 1 && f->m_DistanceToBall < 20 &&
                                        f->m_DistanceToGoalOwn < 50 && position > 3;
                    if (mayChase && (chasers == 0 || second)) {
                        f->m_state = TPlayer::kChasing;
                        ++chasers;
                    } else if (covers == 0 && team != me.m_iAttackingTeam && f->m_DistanceToGoalOwn < 60 &&
                               (f->m_GoalSide != 0 || place == kMidfieldRow) &&
                               (place != kDefenceRow || f->m_DistanceToGoalOwn < 30) && f->m_DistanceToBall < 20) {
                        // One cover for the defending side. The midfield row need not be goal
                        // side, and the defence row leaves its place only within 30 of its own
                        // goal.
                        f->m_state = TPlayer::kCovering;
                        covers = 1;
                    }
                }
                // Comes last so that having the ball beats the roles above, and stands outside the
                // selection test so that it also holds for a man with selection number 0.
                if (Controls(ball, *f)) f->m_state = TPlayer::kDribbling;
            } else if (ps == kGoal) {
                f->m_state = f->m_team == me.m_iAttackingTeam ? TPlayer::kCelebrate : TPlayer::kCommiseration;
            } else if (f->PersonId() != 0 &&
                       (f->PersonId() == ball.m_iSetPieceTaker || f->PersonId() == ball.m_iSetPieceBuddy)) {
                f->m_state = TPlayer::kSetPieceTaker;
            }
        }
        // The chaser was already counted, so turning him back does not pass the chase to the next
        // man.
        if (me.challenge_type == 4 && f->m_state == TPlayer::kChasing) f->m_state = TPlayer::kFormation;
        PassPotential(*f, ball, me, keeperHasBall);
    }
}

} // namespace

// Does nothing without a match or an active ball. A player whose team is neither 1 nor 2 is
// measured but gets no role and no pass score.
int TPlayer::UpdatePlayerFundamentals()
{
    TMatchEngine* me = matchengine;
    TBall* ball = TBall::SelectActiveBall();
    if (!me || !ball) return 0;
    std::vector<TPlayer*> sides[2];
    for (TGameObject* o : List()) {
        if (o->obType != kPlayer) continue;
        auto* p = dynamic_cast<TPlayer*>(o);
        if (!p) continue;
        Measure(*p, *ball, *me);
        if (p->m_team == 1 || p->m_team == 2) sides[p->m_team - 1].push_back(p);
    }
    // Moved on after the loop so that energy is updated for everybody in the step where the second
    // changes; inside Measure it would serve the first man alone.
    me->lastSecond = me->matchsec;
    const bool keeperHasBall = CheckEitherKeeperHasBall() != 0;
    Roles(1, sides[0], *ball, *me, keeperHasBall);
    Roles(2, sides[1], *ball, *me, keeperHasBall);
    return 0;
}

void TPlayer::InstallUpdateAllPasses()
{
    THooks& passes = TGameObject::Hooks();
    // Encroachment is checked after the refresh, so it sees this step's distances and roles.
    passes.fundamentals = [] {
        UpdatePlayerFundamentals();
        CheckEncroachmentAll();
    };
    passes.collisions = [] { CheckCollisions(); };
}
