/*
 * Sets up the exercise of a skill challenge and turns its final points into ability.
 * SetUpChallenge clears the state of the last exercise, then switches on the engine's
 * challenge_type to place ball, target, footballers, cones and domes. While the exercise runs,
 * points gather in the engine's challenge_points, which DoChallengeScore reads at the end to raise
 * one skill and perhaps the high score. Types come in pairs, 1 and 2 up to 11 and 12, and each
 * pair shares a skill. The training set pieces work on the active ball and do nothing unless
 * m_PlayStatus is 1.
 */
#include "game/match/training/challenges.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "game/match/play/player.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_stats.h"
#include "game/match/play/ball.h"
#include "game/match/teams/teams.h"
#include "game/match/training/cones.h"
#include "game/model/person.h"
#include "game/model/screen_message.h"
#include "game/screens/training_screen.h"
#include "game/screens/gadget_helpers.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/number_text.h"
#include "game/worldcore/pitch_geometry.h"

#include <algorithm>
#include <cmath>

namespace training {

namespace {

float Y(float yards) { return Yards(yards); }
float Yr(int a, int b) { return Yards(static_cast<float>(Rand(a, b))); }

// The centre is set one radius above the ground, so the ball rests on the grass. Its speed is
// cleared first, or it would roll on from the new spot.
void PutBall(TBall& ball, float x, float z)
{
    ball.vecVelocity.X = ball.vecVelocity.Y = ball.vecVelocity.Z = 0;
    e3d::PositionEntity(ball.mesh, x, ball.radius, z);
    e3d::ResetEntity(ball.mesh);
}

// Far outside the pitch, out of the exercise.
void ParkBall(TBall& ball) { PutBall(ball, Y(-70), 0); }

void StopBall(TBall& ball) { ball.vecVelocity.X = ball.vecVelocity.Y = ball.vecVelocity.Z = 0; }

void PutTarget(TMatchEngine& m, float x, float y, float z)
{
    if (m.challenge_target[0]) e3d::PositionEntity(m.challenge_target[0], x, y, z);
}

void ShowTarget(TMatchEngine& m)
{
    if (m.challenge_target[0]) e3d::ShowEntity(m.challenge_target[0]);
}

// Only notes where he should stand. The callers follow it with QuickSetPositions, directly or
// through QuickPlace, to put him there.
void Destination(TPlayer& p, float x, float z)
{
    p.m_desX = x;
    p.m_desZ = z;
}

void QuickPlace()
{
    TPlayer::QuickSetPositions();
    TGameObject::UpdateAll();
}

// The first footballer of the list not of side, made the ball's last
// toucher and kicker.
TPlayer* Offender(TBall& ball, int side)
{
    for (TGameObject* o : TGameObject::List())
        if (auto* p = dynamic_cast<TPlayer*>(o); p && p->m_team != side) {
            ball.m_iLastTouchedBy = ball.m_iLastKickedBy = p->PersonId();
            return p;
        }
    // With no opponent in the list TrainingCorner and TrainingPenalty give up, though the ball has
    // been stopped by then.
    return nullptr;
}

} // namespace

// 250 points give 2.5; 300 or more give 3, and a negative total gives 0.
float ChallengeGain(int points) { return std::clamp(static_cast<float>(points) / 100.0f, 0.0f, 3.0f); }

// Returns a pointer into the person himself, so the caller raises the skill in place. It must be
// tested for nullptr before use.
float* ChallengeSkill(int challengeType, TPerson& p)
{
    switch (challengeType) {
    case 1:
    case 2: return &p.m_AbSetPieceF;
    case 3:
    case 4: return &p.m_AbShootingF;
    case 5:
    case 6: return &p.m_AbHeadingF;
    case 7:
    case 8: return &p.m_AbTacklingF;
    case 9:
    case 10: return &p.m_AbPassingF;
    case 11:
    case 12: return &p.m_AbDribblingF;
    default: return nullptr;
    }
}

std::string ChallengeSkillText(int challengeType)
{
    static const char* const kTexts[] = {"Set Pieces", "Shooting", "Heading", "Tackling", "Passing", "Dribbling"};
    // Keeps the index below inside the six names: type 8 gives (8 - 1) / 2 = 3, "Tackling", while
    // 13 would give 6, one past the end. The names must stay in the order of ChallengeSkill's
    // cases.
    if (challengeType < 1 || challengeType > 12) return "";
    return kTexts[(challengeType - 1) / 2];
}

std::string ChallengePointsText(int points, bool newHigh)
{
    std::string text = GetLocaleText("Points") + ": " + std::to_string(points);
    if (newHigh) text += "   " + GetLocaleText("New High Score!");
    return text;
}

// The gain comes from the points alone, before the cap at 100 that DoChallengeScore puts on the
// skill.
std::string ChallengeGainText(int challengeType, int points)
{
    return GetLocaleText(ChallengeSkillText(challengeType)) + " +" + GetFloatAsString(ChallengeGain(points), 1);
}

int SetUpChallenge(TMatchEngine& m)
{
    AppLog("SetUpChallenge");
    // Has to be set before the switch: TrainingFreeKick, used by types 1 and 2, returns at once
    // unless the status is 1.
    m.m_PlayStatus = 1;
    TPlayer::ResetOffsideAll();
    TPlayer::ResetCelebrations();
    m.m_iAttackingTeam = 1;
    m.challenge_kicktime = 0;
    m.challenge_bounce = 0;
    // The target is sent far off and hidden; types 2, 9 and 10 fetch it back and show it.
    PutTarget(m, -Y(1000), 100, 0);
    TScreenMessage::Clear();
    for (auto& t : m.challenge_target)
        if (t) e3d::HideEntity(t);

    TPlayer* user = PlayerId != 0 ? TPlayer::SelectPlayerById(PlayerId) : nullptr;
    TBall* ball = TBall::SelectActiveBall();
    // Without the user's footballer or an active ball only the resets above have been done, and
    // the result is still 0.
    if (!user || !ball) return 0;
    const float goal = static_cast<float>(m.GoalLine1);
    switch (m.challenge_type) {
    case 1: {
        // x is drawn in a statement of its own because C++ leaves the order of a call's arguments
        // open; two draws inside one call could change places and a seeded challenge would not
        // repeat. The depth below comes to 20 to 34 yards from the goal line.
        const float x = Yr(-25, 25);
        PutBall(*ball, x, goal - Y(19) - Yr(1, 15));
        TrainingFreeKick(m, 1);
        TGameObject::UpdateAll();
        m.SkipToSetPiece();
        break;
    }
    case 2:
        StopBall(*ball);
        // An even chance of a corner, with the target 11 to 18 yards from the goal line, or a free
        // kick, with the target 13 to 30 yards from it.
        if (Rand(1, 2) == 1) {
            const float tx = Yr(-10, 10);
            PutTarget(m, tx, 1, goal - Y(10) - Yr(1, 8));
            m.SetUpCorner(m.GoalLine1);
        } else {
            const float tx = Yr(-15, 15);
            PutTarget(m, tx, 1, goal - Y(12) - Yr(1, 18));
            const float bx = Yr(-35, 35);
            PutBall(*ball, bx, Yr(1, 25));
            TrainingFreeKick(m, 1);
        }
        ShowTarget(m);
        TGameObject::UpdateAll();
        m.SkipToSetPiece();
        break;
    case 3:
    case 5:
        ParkBall(*ball);
        TGameObject::UpdateAll();
        Destination(*user, 0, goal - Y(25));
        QuickPlace();
        TBall::NewBallPlease();
        break;
    case 4:
    case 6: {
        ParkBall(*ball);
        // Indexed by selection number 1 to 4, the wall across the pitch 20 yards from goal. Entry
        // 0 is a filler, as number 0 goes 5 yards from the goal line instead.
        static const float kLineX[] = {0, 20, 10, -10, -20};
        for (TGameObject* o : TGameObject::List()) {
            auto* p = dynamic_cast<TPlayer*>(o);
            if (!p || !p->m_Person) continue;
            p->m_desZ = goal - Y(20);
            const int n = p->m_Person->m_SelectionNo;
            if (n == 0) Destination(*p, 0, goal - Y(5));
            else if (n >= 1 && n <= 4) p->m_desX = Y(kLineX[n]);
        }
        // Must follow the loop, which has given the user's footballer a place as well.
        Destination(*user, 0, goal - Y(25));
        QuickPlace();
        TBall::NewBallPlease();
        break;
    }
    case 7:
    case 8:
        ParkBall(*ball);
        Destination(*user, 0, 0);
        QuickPlace();
        // Each of these cones is worth 5 to a sliding user, so all thirty make 150 points, a gain
        // of 1.5.
        for (int i = 0; i < 30; ++i) TCone::Create(0, 0, 0);
        ball->m_iControlledBy = PlayerId;
        break;
    case 9:
    case 10:
        for (int i = 0; i < (m.challenge_type == 9 ? 25 : 20); ++i) TCone::Create(0, 0, 0);
        ParkBall(*ball);
        PutTarget(m, 0, 1, 0);
        ShowTarget(m);
        TGameObject::UpdateAll();
        Destination(*user, -Y(20), 0);
        TPlayer::QuickSetPositions();
        // The first ball is played to him: the parked one lies where he
        // would never find it, and the call for the next is not yet known.
        TBall::NewBallPlease();
        break;
    case 11:
    case 12:
        Destination(*user, 0, 0);
        QuickPlace();
        // Grid points lie at 10 a - 30 yards, so the one skipped, 3 and 3, is the centre spot
        // where the user has just been put. The other 35 become pairs worth 5 each.
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b)
                if (a != 3 || b != 3) TCone::Create(1, a, b);
        // Domes come after the cones because TDome::Create looks for a spot clear of those already
        // there, while a cone is placed without looking.
        for (int i = 0; i < 20; ++i) TDome::Create();
        break;
    default: break;
    }
    if (const e3d::EntityPtr& t = m.challenge_target[0]) {
        const float x = e3d::EntityX(t, 1), z = e3d::EntityZ(t, 1);
        for (int i = 1; i < 4; ++i)
            if (m.challenge_target[i]) e3d::PositionEntity(m.challenge_target[i], x, 1, z);
    }
    return 0;
}

int DoChallengeScore(TMatchEngine& m)
{
    AppLog("DoChallengeScore " + std::to_string(m.challenge_points));
    TPlayer* p = TPlayer::SelectLocalPlayer();
    const int points = m.challenge_points;
    // Read before the update below overwrites it. An equal score is no new high. The two database
    // helpers take their pair of names in opposite order.
    const bool newHigh = GetDatabaseInt("highscore", "challengescores", m.challenge_type) < points;
    if (newHigh) UpdateDatabaseInt("challengescores", "highscore", points, m.challenge_type);
    // The skill never passes 100.
    if (p && p->m_Person)
        if (float* skill = ChallengeSkill(m.challenge_type, *p->m_Person))
            *skill = std::min(*skill + ChallengeGain(points), 100.0f);
    SetLabelText(lbl_TrainingChallenge_Tip, ChallengeGainText(m.challenge_type, points));
    SetLabelText(lbl_TrainingChallenge_Desc, ChallengePointsText(points, newHigh));
    m.UpdateHumanTrainingData();
    return 0;
}

int TrainingFreeKick(TMatchEngine& m, int side)
{
    TBall* ball = TBall::SelectActiveBall();
    if (!ball || m.m_PlayStatus != 1 || (side != 1 && side != 2)) return 0;
    StopBall(*ball);
    // The end is told by the sign of z: a ball at positive z goes a yard in front of PenBoxD1,
    // otherwise a yard in front of PenBoxD2. Its x is kept.
    if (ball->BallInBox() != 0) {
        const float z = ball->GetZ() > 0 ? m.PenBoxD1 - Y(1) : m.PenBoxD2 + Y(1);
        PutBall(*ball, ball->GetX(), z);
    }
    // The fourth argument is the side opposite the one the kick is for, just as TrainingPenalty
    // passes the offender's side.
    m.SetUpFreeKick(static_cast<int>(ball->GetX()), static_cast<int>(ball->GetZ()), 1, side == 1 ? 2 : 1, 1);
    return 0;
}

int TrainingCorner(TMatchEngine& m, int side)
{
    TBall* ball = TBall::SelectActiveBall();
    if (!ball || m.m_PlayStatus != 1) return 0;
    StopBall(*ball);
    const TPlayer* p = Offender(*ball, side);
    if (!p) return 0;
    m.SetUpCorner(p->GetShootingDirection() == -1 ? m.GoalLine1 : m.GoalLine2);
    return 0;
}

int TrainingPenalty(TMatchEngine& m, int side)
{
    TBall* ball = TBall::SelectActiveBall();
    if (!ball || m.m_PlayStatus != 1) return 0;
    StopBall(*ball);
    const TPlayer* p = Offender(*ball, side);
    if (!p) return 0;
    // The ball goes on the spot first, since the free kick below is set up from the ball's own
    // coordinates. The offender's shooting direction picks the end by the same rule as in
    // TrainingCorner.
    PutBall(*ball, 0, static_cast<float>(p->GetShootingDirection() == -1 ? m.PenSpot1 : m.PenSpot2));
    m.SetUpFreeKick(static_cast<int>(ball->GetX()), static_cast<int>(ball->GetZ()), 1, p->m_team, 1);
    return 0;
}

// Has to run before the squads are loaded, as an unset setUpChallenge only logs its name. Calling
// it again assigns the same functions.
void InstallChallenges()
{
    TeamsHooks().setUpChallenge = SetUpChallenge;
    ClockHooks().doChallengeScore = DoChallengeScore;
    ClockHooks().trainingFreeKick = TrainingFreeKick;
}

} // namespace training
