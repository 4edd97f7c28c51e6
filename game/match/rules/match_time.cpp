// The match clock and a challenge's countdown, the ends of the periods,
// half time, goals and the penalty shoot-out.
#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "game/match/play/joy_device.h"
#include "game/match/play/player.h"
#include "game/match/core/match_audio.h"
#include "game/match/core/match_engine.h"
#include "game/match/play/ball.h"
#include "game/match/teams/teams.h"
#include "game/model/club.h"
#include "game/model/fixture.h"
#include "game/model/match_report.h"
#include "game/model/null_member.h"
#include "game/model/person.h"
#include "game/ports.h"
#include "game/worldcore/pitch_geometry.h"
#include "game/world/fixture_lists.h"

#include <algorithm>
#include <cmath>

namespace {
// Kept from step to step, started afresh by each engine.
long long gLastClockTick = 0;
// Time of the last kick that was judged, so that one kick cannot score twice while the ball stays
// in the goal.
long long gLastCountedChallengeKick = 0;
int gShootOutTurn = 2; // the side that took the last shoot-out kick

// Minutes at which the first half and normal time end, before added time; the defaults are those
// of a full match.
struct TPeriodLimits {
    int firstHalf = 45, normalTime = 90;
};
// Types 6 and 7 play shortened halves of 20 and 30 minutes; the rest get the 45 and 90 defaults.
TPeriodLimits limitsFor(int matchType)
{
    if (matchType == 6) return {20, 40};
    if (matchType == 7) return {30, 60};
    return {};
}

// The person id of the side's goalkeeper (selection number 0), 0 none.
int keeperOf(const TClub* club)
{
    if (!club) return 0;
    for (const auto& p : club->l_Squad)
        if (p->m_SelectionNo == Selection::Keeper) return p->m_Id;
    return 0;
}

// The footballer of a real person on the pitch (id 0 is nobody).
TPlayer* footballer(int id) { return id != 0 ? TPlayer::SelectPlayerById(id) : nullptr; }

// Empty for a footballer without a person, so the callers need no test of their own.
std::string knownName(const TPlayer& p) { return p.m_Person ? p.m_Person->GetKnownName() : std::string(); }
} // namespace

// These values belong to the file and not to an engine, so they outlive a match. A tick left from
// a longer match would hold a restarted clock back until it had caught up. The turn goes back to 2
// because the first DoShootOut call switches sides and must give side 1 the first kick.
void TMatchEngine::ResetClockState()
{
    gLastClockTick = 0;
    gLastCountedChallengeKick = 0;
    gShootOutTurn = 2;
}

// Runs one of two clocks: type 8 counts a challenge down in real seconds and ends it at zero,
// while the other types count the match up. It ends no match period itself; CheckMatchTime does
// that from the minute reached here.
int TMatchEngine::UpdateMatchTime()
{
    const long long now = MatchMillisecs();
    if (FixtureMatchType() != 8) {
        const TBall* ball = TBall::SelectActiveBall();
        // The clock stands still unless the ball is in play and nobody holds it.
        if (m_PlayStatus != 1 || !ball || ball->m_iHeld != 0) return 0;
        // One call adds one match second at most. The tick is set to now, so time lost in a
        // stoppage or a slow frame is not made up.
        if (gLastClockTick + cClockSpeed < now) {
            gLastClockTick = now;
            if (++matchsec > 59) {
                matchsec = 0;
                ++matchmin;
            }
        }
        return 0;
    }

    // A countdown second is always 1000 ms here; cClockSpeed applies to matches only.
    if (gLastClockTick + 1000 < now) {
        gLastClockTick = now;
        if (challenge_time > 0) {
            --challenge_time;
            MatchAudio().Play(TMatchChannel::Whistle, snd_ChallengeTick);
        }
    }
    if (challenge_time > 0) {
        // Type 1 sets up the next attempt 2 seconds after the kick and type 2 after 3; a kick at
        // 10000 in type 1 is followed by a new set-up after 12000. Other types get -1 and no timed
        // set-up.
        const int wait = challenge_type == 1 ? 2000 : challenge_type == 2 ? 3000 : -1;
        if (wait > 0 && challenge_kicktime > 0 && now > challenge_kicktime + wait) {
            if (TeamsHooks().setUpChallenge)
                TeamsHooks().setUpChallenge(*this);
            else
                NullMemberReached("TeamsHooks::setUpChallenge");
        }
        // After 2 seconds the plain target, entry 0, replaces the other three; each entry may be
        // unset.
        if (challenge_targethighlight > 0 && now > challenge_targethighlight + 2000) {
            if (challenge_target[0]) e3d::ShowEntity(challenge_target[0]);
            for (int i = 1; i < 4; ++i)
                if (challenge_target[i]) e3d::HideEntity(challenge_target[i]);
        }
        return 0;
    }
    // Reached in the very call that takes the countdown to 0. The score is worked out before the
    // status leaves the challenge.
    if (ClockHooks().doChallengeScore)
        ClockHooks().doChallengeScore(*this);
    else
        NullMemberReached("ClockHooks::doChallengeScore");
    MatchAudio().Play(TMatchChannel::Whistle, soundFinalWhistle);
    matchstatus = kMenu;
    MatchScreen().SetButtonVisible("btn_MatchQuit", false);
    MatchScreen().SetButtonVisible("btn_MatchRematch", false);
    half = 0;
    GetGlobalJoyDevice().Update(-1, 0, 0);
    return 0;
}

// Ends the period when its minute is reached and starts what follows. Half is 1 or 2 in normal
// time and again in extra time, 3 in the shoot-out and 0 when nothing runs, so the minute windows
// below tell the two uses of 1 and 2 apart. Returns 1 while play may go on.
int TMatchEngine::CheckMatchTime()
{
    if (half != 3) {
        const int type = FixtureMatchType();
        // No period ends while the ball is near either goal.
        if (const TBall* ball = TBall::SelectActiveBall()) {
            // An attack near a goal is played out first: the period ends at a later call, once the
            // ball is 35 yards away, or 10 in type 6.
            const float near = Yards(type == 6 ? 10.0f : 35.0f);
            const float bx = ball->GetX(), bz = ball->GetZ();
            if (GetDistance(bx, bz, 0, static_cast<float>(GoalLine1)) < near ||
                GetDistance(bx, bz, 0, static_cast<float>(GoalLine2)) < near)
                return 1;
        }
        const TPeriodLimits lim = limitsFor(type);
        auto endPeriod = [this] {
            injurytime = 0;
            MatchAudio().Play(TMatchChannel::Whistle, soundFinalWhistle);
        };
        // Club1 was the second side in the first leg, hence the crossed scores. First leg 1-2 and
        // now 0-1: 2 + 0 equals 1 + 1, so the aggregate is level.
        auto aggregateLevel = [this] { return leg1scr2 + matchscore1 == leg1scr1 + matchscore2; };
        // Goals scored away count double. In the same example 4 + 0 is not 1 + 2, so away goals
        // decide; 2-1 in both legs gives 4 on each side and decides nothing.
        auto awayGoalsLevel = [this] { return 2 * leg1scr2 + matchscore1 == leg1scr1 + 2 * matchscore2; };
        if (half == 1) {
            // Added time is held in tenths of a minute and whole minutes count: 25 ends the half
            // at 47. The upper bound keeps this from firing in extra time, which is half 1 again
            // but starts at normalTime.
            if (matchmin >= lim.firstHalf + injurytime / 10 && matchmin < lim.normalTime) {
                endPeriod();
                // Added time is dropped from the clock, so the second half starts at 45 and the
                // report's event carries that minute.
                matchmin = lim.firstHalf;
                matchsec = 0;
                m_PlayStatus = 9;
                half = 2;
                AddInfoLine("", GetLocaleText("CMESSAGE_HALFTIME"));
                HalfTimeOranges();
                if (matchreport)
                    matchreport->AddEvent(kEventHalfTime, matchmin, matchscore1, matchscore2, 0, 0, 0, 0, 0, 0);
            }
            if (matchmin >= 105 + injurytime / 10 && matchmin < 120) {
                endPeriod();
                matchmin = 105;
                matchsec = 0;
                m_PlayStatus = 9;
                half = 2;
                AddInfoLine("", GetLocaleText("CMESSAGE_ENDEXTRATIME1"));
            }
        } else if (half == 2) {
            // The bound of 105 leaves out the second period of extra time, which is also half 2.
            if (matchmin >= lim.normalTime + injurytime / 10 && matchmin < 105) {
                endPeriod();
                m_PlayStatus = 9;
                AppLog("MatchType:" + std::to_string(type));
                bool extraTime = false;
                switch (type) {
                case 0:
                case 1:
                case 2:
                case 4: FullTime(1); break;
                case 3:
                    // A single tie must have a winner, so a draw goes on to extra time.
                    if (matchscore1 == matchscore2)
                        extraTime = true;
                    else
                        FullTime(1);
                    break;
                case 5:
                    // Over two legs extra time needs both measures level. Otherwise the result
                    // type says what decided: 4 for away goals, 5 for the aggregate.
                    if (aggregateLevel() && awayGoalsLevel())
                        extraTime = true;
                    else
                        FullTime(aggregateLevel() ? 4 : 5);
                    break;
                case 6:
                case 7:
                    // These types end without FullTime: the buttons go and half becomes 0.
                    MatchScreen().SetButtonVisible("btn_MatchQuit", false);
                    MatchScreen().SetButtonVisible("btn_MatchRematch", false);
                    half = 0;
                    break;
                default: break;
                }
                if (extraTime) {
                    // Set back to the start of extra time as half 1, which only the 105-minute
                    // test above can then end.
                    half = 1;
                    matchmin = lim.normalTime;
                    matchsec = 0;
                    AddInfoLine("", GetLocaleText("CMESSAGE_EXTRATIME"));
                }
            }
            // Half is tested again because the block above may have ended the match or begun extra
            // time.
            if (half == 2 && matchmin >= 120 + injurytime / 10) {
                endPeriod();
                auto penalties = [this] {
                    // Starts the shoot-out with no kick to record; this relies on
                    // m_iShootOutPenNumber being -1 at that point.
                    DoShootOut(0);
                    AddInfoLine("", GetLocaleText("Penalties"));
                };
                if (type == 3) {
                    // A lead after extra time is result type 2, where a win in normal time is type
                    // 1.
                    if (matchscore1 == matchscore2)
                        penalties();
                    else
                        FullTime(2);
                } else if (type == 5) {
                    if (fixture) GetFirstLegScore(*fixture, leg1scr1, leg1scr2);
                    if (aggregateLevel() && awayGoalsLevel())
                        penalties();
                    else
                        FullTime(aggregateLevel() ? 4 : 5);
                }
            }
        }
    }
    return m_PlayStatus == 1 ? 1 : 0;
}

int TMatchEngine::HalfTimeOranges()
{
    for (TGameObject* o : TGameObject::List()) {
        auto* p = dynamic_cast<TPlayer*>(o);
        // Numbers above 10 are not on the pitch and get no rest bonus.
        if (!p || !p->m_Person || p->m_Person->m_SelectionNo > 10) continue;
        p->m_SprintTank = 100;
        // Energy rises by 5 up to 100: 60 becomes 65, 97 becomes 100. The sprint tank is simply
        // filled.
        p->m_Person->m_EnergyF = std::min(100.0f, p->m_Person->m_EnergyF + 5);
    }
    return 0;
}

// Handles a ball in goal 1 or 2. A challenge turns it into points and returns; a shoot-out kick
// passes to DoShootOut; in open play the goal is credited, reported and charged to the conceding
// goalkeeper.
int TMatchEngine::GoalScored(int goal)
{
    TBall* ball = TBall::SelectActiveBall();
    if (!ball) return 0;
    const long long now = MatchMillisecs();
    if (FixtureMatchType() == 8) {
        // While the user still has the ball under control it does not count as a shot.
        if (PlayerId != 0 && ball->m_iControlledBy == PlayerId) return 0;
        // Neither does a kick made from on or behind the goal line.
        if (ball->m_iPosWhenKickedZ >= GoalLine1) return 0;
        if (ball->m_iTimeWhenKicked <= gLastCountedChallengeKick) return 0;
        // Noted before the goal is looked at, so a ball in the wrong goal also uses up its kick.
        gLastCountedChallengeKick = ball->m_iTimeWhenKicked;
        if (goal == 2) {
            TBall::NewBallPlease();
            return 0;
        }
        const TPlayer* user = footballer(PlayerId);
        // Points follow the distance of the kick, with at least 10: a goal from 18 gives 18, one
        // from 6 gives 10, and a header from 18 in types 5 and 6 gives 36.
        const int d = std::max(10, user ? static_cast<int>(user->m_DistanceToOppGoalWhenKicked) : 0);
        const int kind = ball->m_iLastKickType;
        const bool header = kind == 5 || kind == 6 || kind == 7;
        int points = 0;
        switch (challenge_type) {
        case 1: points = d; break;
        case 3:
        // Types 3 and 4 reward kicks only, 5 and 6 headers only; type 2 gets no points here.
        case 4: points = header ? 0 : d; break;
        case 5:
        case 6: points = header ? 2 * d : 0; break;
        default: break;
        }
        if (points > 0) {
            challenge_points += points;
            MatchAudio().Play(TMatchChannel::Training, soundGoal);
        }
        return 0;
    }

    MatchAudio().Play(TMatchChannel::Crowd4, soundGoal);
    MatchAudio().Play(TMatchChannel::Whistle, soundWhistle);
    Screens().ScreenMessage(GetLocaleText("GOAL!"), 5, 3, 0, 0, 0, 0, 1);
    // A shoot-out kick is celebrated only when it decides (DoShootOut).
    if (half != 3) {
        m_PlayStatus = 8;
        iCelebrationTime = static_cast<int>(now);
    }
    ball->m_iControlledBy = ball->m_iLastKickedBy;

    TPlayer* kicker = footballer(ball->m_iLastKickedBy);
    if (kicker && kicker->m_Person) {
        kicker->m_Person->AddAbility(2, 1);
        // The sign of the curl does not matter: a tenth of the maximum to either side earns the
        // gain.
        if (std::fabs(ball->m_fCurlAmount) >= 0.1f * ball->cCurlMax) kicker->m_Person->AddAbility(9, 0.5f);
    }
    // Control passes to the scorer only if he is on the user's own side.
    if (teammode == 1 && localPlayer && kicker && kicker->m_team == localPlayer->m_team)
        TPlayer::ChangeLocalPlayer(kicker, 2000);

    // Left before the team statistics and the report, so shoot-out kicks do not count as match
    // goals.
    if (half == 3) {
        DoShootOut(1);
        return 0;
    }
    // The sides change ends at half time: goal 1 belongs to team 1 in half 1 and to team 2 in half
    // 2, and goal 2 the other way round.
    const int team = (goal == 1) == (half == 1) ? 1 : 2;
    m_iAttackingTeam = team;
    AddStat(team == 1 ? 15 : 22, team, "", -1);

    const int n = Rand(10, 20);
    // The offset is taken towards the field from whichever goal line was crossed.
    ball->m_iSetPieceZ = static_cast<int>(goal == 1 ? GoalLine1 - n * pitchscale : GoalLine2 + n * pitchscale);

    if (kicker) {
        // A kicker from the other team means an own goal: he gets no personal goal, nobody gets an
        // assist, and the report takes the distance to his own goal.
        if (kicker->m_team == team) {
            if (kicker->m_Person) ++kicker->m_Person->m_MatchGoals;
            AddStat(16, team, knownName(*kicker), -1);
            if (TPlayer* assister = footballer(ball->m_iAssistedBy)) {
                if (assister->m_Person) ++assister->m_Person->m_MatchAssists;
                AddStat(17, team, knownName(*assister), -1);
            }
            if (matchreport)
                matchreport->AddEvent(kEventGoal, matchmin, matchscore1, matchscore2, ball->m_iLastKickedBy,
                                      ball->m_iAssistedBy, ball->m_iPassCount, ball->m_iLastKickType,
                                      ball->m_iLastKickPower, static_cast<int>(kicker->m_DistanceToOppGoalWhenKicked));
        } else {
            AddStat(18, kicker->m_team, knownName(*kicker), -1);
            if (matchreport)
                matchreport->AddEvent(kEventOwnGoal, matchmin, matchscore1, matchscore2, ball->m_iLastKickedBy,
                                      ball->m_iAssistedBy, ball->m_iPassCount, ball->m_iLastKickType,
                                      ball->m_iLastKickPower, static_cast<int>(kicker->m_DistanceToOwnGoalWhenKicked));
        }
    }
    // The goal counts whoever scored it: the conceding goalkeeper is charged.
    if (TClub* conceding = team == 1 ? Club2 : Club1) conceding->KeeperConcedes();
    ball->SetSetPieceDelay(2);
    return 0;
}

// Each call records the kick just taken, checks whether the shoot-out is decided, and otherwise
// sets up the next kick. The first call finds the number at -1 and skips the recording. The number
// is the round from 0, in which side 1 kicks before side 2.
int TMatchEngine::DoShootOut(int scored)
{
    TBall* ball = TBall::SelectActiveBall();
    const int kickerId = ball ? ball->m_iLastKickedBy : 0;
    if (m_iShootOutPenNumber >= 0) {
        TPlayer* kicker = footballer(kickerId);
        auto& list = gShootOutTurn == 1 ? l_PenScores1 : l_PenScores2;
        if (scored) {
            ++(gShootOutTurn == 1 ? penscore1 : penscore2);
            list.push_back("score");
        } else {
            list.push_back("miss");
        }
        if (kicker) AddStat(scored ? 23 : 24, 0, knownName(*kicker), -1);
    }

    // The shoot-out ends once a lead is larger than the kicks the other side has left out of five.
    // After side 1's fourth kick (r = 3) side 2 has two left, so a lead of 3 wins, while side 1
    // has one left and loses when 2 behind.
    const int d = penscore1 - penscore2, r = m_iShootOutPenNumber;
    bool over = false;
    if (r == -1) {
        if (ball) {
            ball->vecVelocity = TMyVector();
            e3d::PositionEntity(ball->mesh, 0, ball->radius, static_cast<float>(PenSpot1));
            e3d::ResetEntity(ball->mesh);
        }
    } else if (gShootOutTurn == 1) {
        if (r == 3) over = d > 2 || -d > 1;
        if (r == 4) over = d > 1 || -d > 0;
    } else {
        // Both sides have now taken the same number. At r = 3 each has one left, so 3-1 is decided
        // and 3-2 is not; from the fifth round on any difference ends it, which also covers sudden
        // death.
        if (r == 2) over = d > 2 || -d > 2;
        if (r == 3) over = d > 1 || -d > 1;
        if (r >= 4) over = d != 0;
    }

    if (over) {
        if (ball) {
            // The scorer has the ball for the celebration, or after a miss the goalkeeper who
            // faced the kick, from the side opposite the kicker's.
            ball->m_iControlledBy = scored ? kickerId : keeperOf(gShootOutTurn == 1 ? Club2 : Club1);
            ball->m_iSetPieceX = 0;
            ball->m_iSetPieceZ = static_cast<int>(Yards(20));
        }
        m_iAttackingTeam = penscore1 > penscore2 ? 1 : 2;
        m_PlayStatus = 8;
        iCelebrationTime = static_cast<int>(MatchMillisecs());
        AddStat(20, m_iAttackingTeam, "", -1);
        return 0;
    }
    if (ball) ball->m_iControlledBy = 0;
    if (gShootOutTurn == 1) {
        gShootOutTurn = 2;
    } else {
        gShootOutTurn = 1;
        // The round rises only when the turn comes back to side 1, so both sides kick under the
        // same number.
        ++m_iShootOutPenNumber;
    }
    m_iAttackingTeam = gShootOutTurn;
    // From here on GoalScored sends goals back to this method and CheckMatchTime ends no period.
    half = 3;
    // The taker's index starts again after eleven rounds: round 11 gives 0.
    SetUpPenalty(0, PenSpot1, 1, 10, m_iShootOutPenNumber % 11);
    for (TGameObject* o : TGameObject::List())
        if (auto* p = dynamic_cast<TPlayer*>(o)) {
            // Reset for every footballer, so that no kick input from the last penalty carries over
            // into the next.
            p->ResetKickButtons();
            p->ResetQuickKick();
        }
    return 0;
}
