// The referee's set pieces: kick-off, throw-in, goal kick, corner, free kick
// and penalty put the ball on its spot, name the side and the taker,
// announce and count the set piece and start its delay.
#include "app/applog.h"
#include "app/random.h"
#include "game/match/play/input_source.h"
#include "game/match/play/player.h"
#include "game/match/core/match_audio.h"
#include "game/match/core/match_engine.h"
#include "game/match/rules/referee_support.h"
#include "game/match/play/ball.h"
#include "game/model/club.h"
#include "game/model/person.h"
#include "game/worldcore/pitch_geometry.h"

using namespace referee;

namespace {

// Turns a stopped ball into a set piece. The set-ups share one pattern: write the play status,
// clear offside, store the spot on the active ball, settle the attacking side, choose a taker and
// start the delay. The order matters, because GetSetPieceTaker reads the attacking side and, for
// code 37, the spot, while SetSetPieceDelay reads the play status. A free kick against a side in
// its own box is passed on to SetUpPenalty. Nothing is kicked here; TBall::CheckSetPiece then
// holds the ball until all is ready.
constexpr int kSkillChallenge = 8, kIndoorTraining = 6;
constexpr int kKeyT = 84;

// The pointer belongs to the club's squad. It is null when the side has no club or keeper id, or
// when the id is not in the squad.
TPerson* KeeperPerson(const TMatchEngine& m, int team)
{
    const int id = m.GetKeeperId(team);
    if (const TClub* club = Side(m, team); club && id != 0)
        for (const auto& person : club->l_Squad)
            if (person && person->m_Id == id) return person.get();
    return nullptr;
}

} // namespace

// Takes m_iAttackingTeam as the side that does not kick off, normally the scorer, and swaps it. A
// caller that wants a certain side to start must store the other one first, as SkipToTunnel does.
int TMatchEngine::SetUpCentre()
{
    m_PlayStatus = 7;
    TPlayer::ResetOffsideAll();
    TPlayer::ResetCelebrations();
    TBall* ball = TBall::SelectActiveBall();
    if (ball) {
        ball->vecVelocity.SetXYZ(0, 0, 0);
        ball->m_iSetPieceX = ball->m_iSetPieceZ = 0;
    }
    // Any value but 1 or 2 is left alone, and GetSetPieceTaker then finds no club and names no
    // taker.
    if (m_iAttackingTeam == 1 || m_iAttackingTeam == 2) m_iAttackingTeam = OtherSide(m_iAttackingTeam);
    GetSetPieceTaker(40, 0);
    if (ball) ball->SetSetPieceDelay(2);
    // A kick-off late in a period adds a minute.
    if ((half == 1 && matchmin >= 44 && matchmin < 50) || (half == 2 && matchmin >= 89 && matchmin < 95) ||
        (half == 1 && matchmin >= 104 && matchmin < 110) || (half == 2 && matchmin >= 119))
        injurytime += 10;
    return 0;
}

int TMatchEngine::SetUpThrowIn(int x)
{
    TBall* ball = TBall::SelectActiveBall();
    // In a skill challenge nothing is changed, so the ball stays in play after crossing the line.
    if (FixtureMatchType() == kSkillChallenge || !ball) return 0;
    AppLog("SetUpThrowIn");
    Whistle(*this);
    Announce("Throw In");
    m_PlayStatus = 2;
    TPlayer::ResetOffsideAll();
    ball->m_iSetPieceX = x;
    // The spot is kept in whole units and the cast cuts towards zero, so -123.7 becomes -123.
    ball->m_iSetPieceZ = static_cast<int>(ball->GetZ());
    const int side = OtherSide(LastToucherSide(*ball));
    AddStat(8, side, "", -1);
    m_iAttackingTeam = side;
    if (gDebugMode && ControlInput().KeyHit(kKeyT) > 0) m_iAttackingTeam = 1;
    // The nearest outfield footballer throws. The side must be settled before this call, and if
    // nobody qualifies the taker is left at 0.
    GetDistanceToNearestPlayer(static_cast<float>(ball->m_iSetPieceX), static_cast<float>(ball->m_iSetPieceZ), 0,
                               ball->m_iSetPieceTaker, m_iAttackingTeam, 0, 0);
    ball->SetSetPieceDelay(1);
    return 0;
}

int TMatchEngine::SetUpGoalKick(int z)
{
    TBall* ball = TBall::SelectActiveBall();
    if (FixtureMatchType() == kSkillChallenge || !ball) return 0;
    AppLog("SetUpGoalKick");
    const auto near = [&](const e3d::EntityPtr& goal) {
        return goal && ball->mesh && e3d::EntityDistance(ball->mesh, goal) < Yards(15);
    };
    // The ooh needs a free crowd channel, a ball faster than 10 and a goal within 15 yards;
    // otherwise the groan is played.
    const bool ooh = !MatchAudio().Playing(TMatchChannel::Crowd4) && ball->GetSpeed() > 10 && (near(goal1) || near(goal2));
    MatchAudio().Play(TMatchChannel::Crowd4, ooh ? soundOoh : soundGroan);
    Whistle(*this);
    Announce("Goal Kick");
    m_PlayStatus = 3;
    TPlayer::ResetOffsideAll();
    const int x = static_cast<int>(Yards(10));
    // The kick is taken on the side where the ball went out; a ball at exactly 0 goes to the
    // positive side.
    ball->m_iSetPieceX = ball->GetX() < 0 ? -x : x;
    const bool end1 = z == GoalLine1;
    // Six yards infield means a smaller z at GoalLine1 and a larger one at GoalLine2.
    ball->m_iSetPieceZ = end1 ? static_cast<int>(z - Yards(6)) : static_cast<int>(z + Yards(6));
    // Always the side defending that goal.
    const int side = end1 ? (half == 2 ? 1 : 2) : (half == 2 ? 2 : 1);
    m_iAttackingTeam = side;
    AddStat(7, side, "", -1);
    // The spot lies in the kicking side's own box, so code 37 gives the ball to its keeper if he
    // may take it.
    GetSetPieceTaker(37, 0);
    ball->SetSetPieceDelay(2);
    return 0;
}

int TMatchEngine::SetUpCorner(int z)
{
    TBall* ball = TBall::SelectActiveBall();
    const bool challenge = FixtureMatchType() == kSkillChallenge;
    // Of the skill challenges, only type 2 is played from corners.
    if ((challenge && challenge_type != 2) || !ball) return 0;
    AppLog("SetUpCorner");
    if (!challenge) {
        if (!MatchAudio().Playing(TMatchChannel::Crowd4)) MatchAudio().Play(TMatchChannel::Crowd4, soundCheer);
        if (matchsec > 0) Whistle(*this);
        Announce("Corner");
    }
    m_PlayStatus = 4;
    TPlayer::ResetOffsideAll();
    const float r = ball->radius / 2;
    // Half of the radius field is taken off both coordinates, which keeps the spot just inside the
    // corner; a ball at x 0 goes to the right.
    ball->m_iSetPieceX = ball->GetX() >= 0 ? static_cast<int>(SideLineR - r) : static_cast<int>(SideLineL + r);
    ball->m_iSetPieceZ = z == GoalLine1 ? static_cast<int>(GoalLine1 - r) : static_cast<int>(GoalLine2 + r);
    // The challenge corner goes to side 1 whoever touched the ball, with no delay and no
    // statistic.
    if (challenge) {
        m_iAttackingTeam = 1;
        ball->SetSetPieceDelay(0);
        GetSetPieceTaker(38, 0);
        return 0;
    }
    const int side = OtherSide(LastToucherSide(*ball));
    AddStat(6, side, "", -1);
    m_iAttackingTeam = side;
    GetSetPieceTaker(38, 0);
    ball->SetSetPieceDelay(2);
    return 0;
}

// The team passed in is the side that gave the free kick away; the other side takes it. Kind 1 is
// a foul and 2 an offside, and other kinds are neither announced nor counted.
int TMatchEngine::SetUpFreeKick(int x, int z, int kind, int team, int)
{
    TBall* ball = TBall::SelectActiveBall();
    if (!ball) return 0;
    AppLog("SetUpFreeKick");
    if (matchsec > 0) Whistle(*this);
    const int type = FixtureMatchType();
    if (type == kIndoorTraining) {
        // Indoors a free kick stays 11 yards from either goal line.
        if (z > GoalLine1 - Yards(11)) z = static_cast<int>(GoalLine1 - Yards(11));
        if (z < GoalLine2 + Yards(11)) z = static_cast<int>(GoalLine2 + Yards(11));
    }
    ball->m_iSetPieceX = x;
    ball->m_iSetPieceZ = z;
    // The box test reads the spot from the ball, so the spot has to be stored before it.
    const int box = ball->CheckSetPieceInsideBox();
    // In half 1 box 1 belongs to side 2 and box 2 to side 1, and in half 2 they swap. A foul by
    // side 2 in box 1 during half 1 is therefore a penalty.
    const bool ownArea = (half == 1 && ((box == 1 && team == 2) || (box == 2 && team == 1))) ||
                         (half == 2 && ((box == 1 && team == 1) || (box == 2 && team == 2)));
    if (ownArea) {
        SetUpPenalty(x, z, team, 6, 0);
        return 0;
    }
    m_PlayStatus = 5;
    TPlayer::ResetOffsideAll();
    if (type != kSkillChallenge && (kind == 1 || kind == 2)) {
        Announce(kind == 1 ? "Foul" : "Offside");
        AppLog(std::string(kind == 1 ? "SetUpFreeKick FOUL to team " : "SetUpFreeKick OFFSIDE to team ") +
               std::to_string(team));
    }
    m_iAttackingTeam = OtherSide(team);
    if (kind == 1 || kind == 2) AddStat(4, m_iAttackingTeam, "", -1);
    GetSetPieceTaker(37, 0);
    // Cleared on every free kick, so an earlier challenge's offset does not linger in the wall.
    WallOffset = 0;
    if (challenge_type == 1)
        if (const TPerson* keeper = KeeperPerson(*this, OtherSide(m_iAttackingTeam))) {
            // The keeper's ability sets how far the wall may be off: a value of 50 gives v 10 and
            // a random offset from -10 to 10.
            const float v = 0.2f * keeper->m_AbSetPieceF;
            if (v > 0) WallOffset = static_cast<float>(Rnd(-v, v));
        }
    ball->SetSetPieceDelay(type == kSkillChallenge ? 0 : 2);
    return 0;
}

// The given spot serves to find the box; the kick itself is taken from that end's penalty spot. If
// it lies in neither box, its z is kept.
int TMatchEngine::SetUpPenalty(int x, int z, int team, int status, int index)
{
    TBall* ball = TBall::SelectActiveBall();
    if (!ball) return 0;
    ball->m_iSetPieceX = x;
    ball->m_iSetPieceZ = z;
    m_PlayStatus = status;
    TPlayer::ResetOffsideAll();
    // With x at the centre before the box test, z alone decides which end it is.
    ball->m_iSetPieceX = 0;
    if (half == 1 || half == 2) {
        const int box = ball->CheckSetPieceInsideBox();
        if (box == 1) ball->m_iSetPieceZ = PenSpot1;
        else if (box == 2) ball->m_iSetPieceZ = PenSpot2;
    } else if (half == 3) {
        ball->m_iSetPieceZ = PenSpot1; // every shoot-out kick is at the GoalLine1 end
    }
    // A shoot-out kick leaves the attacking side as it is, so the caller must have set it already.
    if (half != 3) {
        Announce("Penalty");
        if (team == 1 || team == 2) {
            m_iAttackingTeam = OtherSide(team);
            AddStat(9, m_iAttackingTeam, "", -1);
        }
    }
    // The index picks the kicker in order of the penalty sort, so 0 is the first eligible one and
    // 1 the next.
    GetSetPieceTaker(39, index);
    ball->SetSetPieceDelay(3);
    return 0;
}

// Names the taker, and for a kick-off (code 40) a buddy too. Codes 37 to 39 sort the squad by that
// key; code 37 first tries the keeper or the nearest footballer when the spot is in the side's own
// half.
int TMatchEngine::GetSetPieceTaker(int code, int index)
{
    TBall* ball = TBall::SelectActiveBall();
    if (!ball) return 0;
    ball->m_iSetPieceTaker = ball->m_iSetPieceBuddy = 0;
    TClub* club = Side(*this, m_iAttackingTeam);
    if (!club) return 0;
    // The direction comes from the first squad member with a footballer on the pitch. With none it
    // stays 0, and neither own-half rule applies.
    int d = 0;
    for (const auto& person : club->l_Squad)
        if (const TPlayer* p = person ? TPlayer::SelectPlayerById(person->m_Id) : nullptr) {
            d = p->GetShootingDirection();
            break;
        }
    if (code == 37) {
        const int box = ball->CheckSetPieceInsideBox();
        // A side shooting in direction -1 defends the GoalLine1 end, so box 1 is its own box.
        if ((box == 1 && d == -1) || (box == 2 && d == 1)) {
            for (const auto& person : club->l_Squad)
                if (person && person->m_SelectionNo == 0) {
                    // A keeper sent off (or hurt) walks off and never
                    // reaches the ball: the nearest footballer takes it.
                    if (MayTakeSetPiece(*person)) ball->m_iSetPieceTaker = person->m_Id;
                    break;
                }
            if (ball->m_iSetPieceTaker == 0)
                GetDistanceToNearestPlayer(static_cast<float>(ball->m_iSetPieceX),
                                           static_cast<float>(ball->m_iSetPieceZ), 0, ball->m_iSetPieceTaker,
                                           m_iAttackingTeam, 0, 0);
            return 0;
        }
        // In the side's own half the nearest outfield footballer takes the kick; a spot at exactly
        // z 0 goes on to the sorted choice.
        if ((ball->m_iSetPieceZ > 0 && d == -1) || (ball->m_iSetPieceZ < 0 && d == 1)) {
            GetDistanceToNearestPlayer(static_cast<float>(ball->m_iSetPieceX), static_cast<float>(ball->m_iSetPieceZ),
                                       0, ball->m_iSetPieceTaker, m_iAttackingTeam, 0, 0);
            return 0;
        }
    }
    // The sort key is shared by all persons, so it must be set just before the sort. The sort
    // reorders the club's own squad list, and that order stays afterwards.
    TPerson::m_SortBy = code == 40 ? 10 : code;
    club->l_Squad.Sort(code != 40);
    int n = 0;
    for (const auto& person : club->l_Squad) {
        if (!person || !MayTakeSetPiece(*person)) continue;
        if (code == 40) {
            // The two with the highest selection numbers touch the kick-off.
            if (ball->m_iSetPieceTaker == 0) {
                ball->m_iSetPieceTaker = person->m_Id;
                continue;
            }
            ball->m_iSetPieceBuddy = person->m_Id;
            break;
        }
        // The taker is overwritten until the index is reached. Index 2 gives the third eligible
        // person, but with just two eligible the second remains.
        ball->m_iSetPieceTaker = person->m_Id;
        if (n++ == index) break;
    }
    return 0;
}
