// Full time: the hand-over of a match the user leaves to the text-mode
// simulation, the result, the man of the match and what the match leaves in
// the career; and the user's footballer saved after training and matches.
#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "game/life/confidence.h"
#include "game/life/determination.h"
#include "game/match/play/player.h"
#include "game/match/core/match_audio.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_view.h"
#include "game/match/play/ball.h"
#include "game/model/achievement.h"
#include "game/model/club.h"
#include "game/model/competition.h"
#include "game/model/fixture.h"
#include "game/model/match_report.h"
#include "game/model/person.h"
#include "game/ports.h"
#include "game/season/match_stats.h"
#include "game/season/quick_result.h"
#include "game/season/text_match.h"
#include "game/worldcore/pitch_geometry.h"

#include <vector>

namespace {

// The user's person in either squad, or nullptr.
TPerson* userIn(const TClub* c1, const TClub* c2)
{
    // Id 0 means there is no user, so it must not be compared with the squads.
    if (PlayerId == 0) return nullptr;
    for (const TClub* c : {c1, c2}) {
        if (!c) continue;
        for (const auto& p : c->l_Squad)
            if (p->m_Id == PlayerId) return p.get();
    }
    return nullptr;
}

// Ranks a man for the award. An outfield player rated 7 with a goal, an assist, 30 passes and 5
// tackles gets 70 + 20 + 30 + 5 + 10 = 135; a goalkeeper rated 7 with 4 saves and one conceded
// gets 70 + 4 - 20 = 54.
int manOfTheMatchScore(const TPerson& p)
{
    int score = 10 * p.m_MatchRating;
    if (p.m_SelectionNo != 0)
        score += 20 * p.m_MatchGoals + p.m_MatchPasses + p.m_MatchTackles;
    else
        score += p.m_MatchSaves - 20 * p.m_MatchGoals; // a goalkeeper's goals are those he conceded
    return score + 10 * p.m_MatchAssists - 20 * p.m_MatchReds - 10 * p.m_MatchYellows;
}

// Minutes on the pitch from the minutes he came on and went off (-1: not).
int minutesPlayed(const TPerson& p, int matchmin)
{
    // With the match at 90: on at 60 gives 30, on at 60 and off at 80 gives 20, off at 70 from the
    // start gives 70. A man who was never on would get the full 90, so the caller must first know
    // that he appeared.
    const int on = p.m_MatchSubbedOn, off = p.m_MatchSubbedOff;
    if (on < 0) return off < 0 ? matchmin : off;
    return off < 0 ? matchmin - on : off - on;
}

// Who stood on the pitch in the 3D match has appeared: the eleven at the
// end and the men taken off after the first minute. Without it the rest of
// a skipped match finds nobody on the pitch, and the career counts no
// appearance of the 3D starters.
void markAppearances(TClub* club)
{
    if (!club) return;
    for (const auto& p : club->l_Squad) {
        const int s = p->m_SelectionNo;
        // Both tests are needed because a man taken off no longer has a number below FirstSub; his
        // number then lies above SubstitutedOff.
        if ((s >= 0 && s < Selection::FirstSub) || (s > Selection::SubstitutedOff && p->m_MatchSubbedOff > 0))
            p->m_MatchAppearance = 1;
    }
}

} // namespace

// Ends the match, or hands it over. A resultType of 0 outside a quick match means the user left
// early: the rest is simulated, and the call either returns with the 3D match resumed or goes on
// with the simulated result. Other values go straight to the closing work: result, report, man of
// the match, career effects and achievements, in that order, since the later steps read what the
// earlier ones set.
int TMatchEngine::FullTime(int resultType)
{
    AppLog("Fulltime");
    // Done before the simulation and before the man of the match is sought, as both depend on who
    // has appeared.
    if (!quickmatch && FixtureMatchType() < 6) {
        markAppearances(Club1);
        markAppearances(Club2);
    }
    if (resultType == 0 && !quickmatch) {
        if (!fixture || !Club1 || !Club2) {
            AppLog("FullTime: no fixture or sides to simulate the rest with", LOG_ERROR);
            return 0;
        }
        // Half 2 at 90 to 104 can only be added time, since the first period of extra time runs as
        // half 1. So 93 is handed over as 89, while 93 with half 1 stays.
        if (half == 2 && matchmin >= 90 && matchmin <= 104) matchmin = 89;
        if (matchmin > 120) matchmin = 119;
        // The simulation works on the fixture, so it has to start from the score the 3D match has
        // reached.
        fixture->m_Score1 = matchscore1;
        fixture->m_Score2 = matchscore2;
        fixture->m_Pens1 = penscore1;
        fixture->m_Pens2 = penscore2;
        const int stoppedAt = CalculateResult(*fixture, fixture->m_FixtureDate, matchmin, Club1, Club2);
        MatchView().UpdateScreenMatch(*this);
        // With -1 neither a result nor a new minute is taken over, and none of the closing work is
        // done.
        if (stoppedAt == -1) return 0;
        matchmin = stoppedAt;
        matchsec = 0;
        MatchScreen().UpdatePanelMatchTime(*this);
        // The simulation can stop before the end. A result of 0 marks the match as still open, and
        // play goes back to 3D at the minute it reached.
        if (fixture->m_Result == 0) {
            // The user's footballer comes on: the 3D match resumes with a throw-in.
            half = 1;
            // The later tests override the earlier ones, because extra time counts its periods as
            // 1 and 2 again: minute 30 gives 1, 60 gives 2, 100 gives 1 and 110 gives 2.
            if (matchmin > 45) half = 2;
            if (matchmin > 90) half = 1;
            if (matchmin > 105) half = 2;
            UpdateAfterSubs(1);
            m_PlayStatus = 2;
            if (TBall* ball = TBall::SelectActiveBall()) {
                // The restart spot is drawn along the length of the pitch, up to 50 yards either
                // way from z = 0.
                const int reach = static_cast<int>(Yards(50));
                const int z = Rand(-reach, reach);
                // Speed and physics state are cleared with the move, or the ball would carry its
                // old motion into the throw-in.
                ball->vecVelocity = TMyVector();
                e3d::PositionEntity(ball->mesh, 0, ball->radius, static_cast<float>(z));
                e3d::ResetEntity(ball->mesh);
                // One draw over the footballers on the pitch; none: no last toucher.
                std::vector<int> onPitch;
                for (TGameObject* o : TGameObject::List())
                    if (auto* p = dynamic_cast<TPlayer*>(o); p && p->m_Person && p->m_Person->m_SelectionNo < 11)
                        onPitch.push_back(p->m_Person->m_Id);
                // The draw includes both ends, hence the size less one; an empty list must not
                // reach it.
                ball->m_iLastTouchedBy =
                    onPitch.empty() ? 0 : onPitch[static_cast<size_t>(Rand(0, static_cast<int>(onPitch.size()) - 1))];
            }
            SetUpThrowIn(Rand(1, 2) == 1 ? SideLineL : SideLineR);
            TBall::QuickSetPositions();
            TPlayer::QuickSetPositions();
            Screens().DoMessage("CMESSAGE_ONASSUB", "", "", 0);
            // The match is on again, so nothing below may run: no result, no report, no career
            // effects.
            return 0;
        }
        // The simulation finished the match: its result, shoot-out included, stands.
        resultType = fixture->m_ResultType;
        // Copied back because the fixture is written again from these fields below; without this
        // the score from before the simulation would overwrite the simulated one.
        matchscore1 = fixture->m_Score1;
        matchscore2 = fixture->m_Score2;
        penscore1 = fixture->m_Pens1;
        penscore2 = fixture->m_Pens2;
    }

    AddInfoLine("", GetLocaleText("CMESSAGE_FULLTIME"));
    m_PlayStatus = 9;
    MatchScreen().SetButtonVisible("btn_Match_SubOff", false);
    // Shoot-out goals are added to tell a draw from a win: 1-1 with penalties 4-3 compares 5 with
    // 4 and gets the goal sound.
    MatchAudio().Play(TMatchChannel::Crowd4,
                      matchscore1 + penscore1 == matchscore2 + penscore2 ? soundGroan : soundGoal);
    const int type = FixtureMatchType();
    // Only a quick match below type 6 offers a rematch; in the other cases the quit and options
    // buttons go, so the user cannot leave the finished match that way.
    if (quickmatch && type < 6) {
        MatchScreen().SetButtonVisible("btn_MatchPlay", false);
        MatchScreen().SetButtonVisible("btn_MatchHelp", false);
        MatchScreen().SetButtonVisible("btn_MatchRematch", true);
    } else {
        MatchScreen().SetButtonVisible("btn_MatchQuit", false);
        MatchScreen().SetButtonVisible("btn_MatchOptions", false);
        MatchScreen().SetButtonVisible("btn_MatchRematch", false);
        MatchScreen().SetButtonVisible("btn_MatchHelp", true);
    }
    // Half 0 means no period is running; CheckMatchTime then finds no period to end.
    half = 0;
    if (fixture) {
        fixture->m_Score1 = matchscore1;
        fixture->m_Score2 = matchscore2;
        fixture->m_Pens1 = penscore1;
        fixture->m_Pens2 = penscore2;
        // Marks the fixture as decided, the same flag that is tested after the simulation.
        fixture->m_Result = 1;
        fixture->m_ResultType = resultType;
    }
    if (matchreport) {
        // Type 3 is a win on penalties, so its event carries the shoot-out score instead of the
        // goals.
        if (resultType == 1 || resultType == 2 || resultType == 4 || resultType == 5)
            matchreport->AddEvent(resultType, matchmin, matchscore1, matchscore2, 0, 0, 0, 0, 0, 0);
        else if (resultType == 3)
            matchreport->AddEvent(resultType, matchmin, penscore1, penscore2, 0, 0, 0, 0, 0, 0);
    }

    // Man of the match: the first of the highest score above 0.
    int best = 0, motmId = 0;
    TPerson* motm = nullptr;
    for (const TClub* c : {Club1, Club2}) {
        if (!c) continue;
        for (const auto& p : c->l_Squad) {
            if (p->m_MatchAppearance == 0) continue;
            const int score = manOfTheMatchScore(*p);
            // Strictly greater, so a tie stays with the man found first, and Club1's squad is
            // searched before Club2's. A best score of 0 or less names nobody.
            if (score > best) {
                best = score;
                motm = p.get();
            }
        }
    }
    if (motm) {
        motm->m_MatchMOTM = 1;
        motmId = motm->m_Id;
    }
    TPerson* me = userIn(Club1, Club2);
    // Being in the squad is not enough: a user who stayed on the bench takes the losing branch
    // below and gets no report.
    const bool appeared = me && me->m_MatchAppearance != 0;
    if (appeared && !quickmatch) MatchScreen().SetButtonVisible("btn_Match_SwapShirts", true);
    MatchScreen().DisplayPlayerStats(*this);

    // Career effects need the user in one of the squads and teammode 0.
    if (teammode == 0 && me) {
        const int level = fixture ? fixture->m_Level : 0;
        if (appeared) {
            const int rating = me->m_MatchRating;
            if (PlayerClass != 0) {
                const bool away = Club2 && PlayerClubId == Club2->m_Id;
                const int own = away ? matchscore2 : matchscore1, other = away ? matchscore1 : matchscore2;
                // With a PlayerClass other than 0 the result counts, not the rating: a 3-1 win
                // gives +8 and +4, a 1-3 defeat -8 and -4.
                World().UpdateRelationship(3, static_cast<float>(4 * (own - other)));
                World().UpdateRelationship(1, static_cast<float>(2 * (own - other)));
            } else if (level == 0) {
                if (rating > 5) World().UpdateRelationship(9, 1);
                if (rating < 5) World().UpdateRelationship(9, -1);
                // A rating of 7 gives 0 to 2 and a rating of 6 gives -1 to 1; the two
                // relationships draw their chance separately.
                World().UpdateRelationship(1, static_cast<float>(rating + Rand(-1, 1) - 6));
                World().UpdateRelationship(3, static_cast<float>(rating + Rand(-1, 1) - 6));
                // Whole division: 17 passes give 2, fewer than 6 give nothing.
                World().UpdateRelationship(2, static_cast<float>(me->m_MatchPasses / 6));
            } else if (level == 1) {
                // At this level a single relationship moves, and a rating of 5 leaves it
                // unchanged.
                World().UpdateRelationship(9, static_cast<float>(rating - 5));
            }
        } else {
            // Fixed losses for a user who was in the squad but did not appear, whatever the
            // result.
            World().UpdateRelationship(3, -5);
            World().UpdateRelationship(1, -2);
            World().UpdateRelationship(2, -2);
        }
        // Types above 5 give their fixed gains with or without an appearance, and write no report.
        if (type > 5) {
            UpdateConfidence(5);
            UpdateDetermination(1);
        } else if (appeared) {
            TMatchStats s;
            s.matchLevel = level;
            s.clubId1 = Club1 ? Club1->m_Id : 0;
            s.clubId2 = Club2 ? Club2->m_Id : 0;
            s.score1 = matchscore1, s.score2 = matchscore2, s.pens1 = penscore1, s.pens2 = penscore2;
            s.possession1 = possession1, s.possession2 = possession2, s.shots1 = shots1, s.shots2 = shots2;
            s.saves1 = saves1, s.saves2 = saves2, s.passes1 = passes1, s.passes2 = passes2;
            s.freekicks1 = freekicks1, s.freekicks2 = freekicks2, s.offsides1 = offsides1, s.offsides2 = offsides2;
            s.corners1 = corners1, s.corners2 = corners2, s.goalkicks1 = goalkicks1, s.goalkicks2 = goalkicks2;
            s.throwins1 = throwins1, s.throwins2 = throwins2, s.penalties1 = penalties1, s.penalties2 = penalties2;
            s.yellowcards1 = yellowcards1, s.yellowcards2 = yellowcards2;
            s.redcards1 = redcards1, s.redcards2 = redcards2, s.injuries1 = injuries1, s.injuries2 = injuries2;
            s.manOfTheMatch = motmId;
            // There may be no report yet at this point; one is made here so that the figures can
            // still be written.
            if (!matchreport) matchreport = TMatchReport::CreateMatchReport(s.clubId1, s.clubId2);
            // A failure is logged and shown to the user, but the stamina gain and the statistics
            // below go ahead.
            if (matchreport->FinalizeReport(me, s) != 0) {
                AppLog("FullTime: the match report could not be written: " + TMatchReport::ReportPath(), LOG_ERROR);
                Screens().DoMessage("CMESSAGE_MATCHREPORTFAILED", "", "", 0);
            }
            const int p = minutesPlayed(*me, matchmin);
            AppLog("My playtime = " + std::to_string(p));
            // An hour on the pitch earns one point of stamina while it is below 10. The abilities
            // are validated after the change, as the step can pass 10: 9.5 becomes 10.5.
            if (p >= 60 && me->m_AbStaminaF < 10) {
                me->m_AbStaminaF += 1;
                me->ValidateAbilities(1);
            }
        }
    }

    const int statType = GetMatchStatType(fixture ? fixture->m_CompetitionId : 0);
    // A quick match leaves here, before season statistics and achievements are touched.
    if (quickmatch) return 0;
    if (Club1 && Club2) CommitPlayerMatchStats(*Club1, *Club2, statType, motmId);

    if (appeared && Club1) {
        const bool nation1 = Club1->m_NationalTeam != 0;
        // A national team is matched by the user's nationality, a club by his club id. If neither
        // fits Club1, he is taken to have played for Club2.
        const bool home = (PlayerClubId == Club1->m_Id && !nation1) || (me->m_Nationality == Club1->m_Id && nation1);
        const int side = home ? 1 : 2;
        const int mine = side == 1 ? matchscore1 : matchscore2, theirs = side == 1 ? matchscore2 : matchscore1;
        const int minePens = side == 1 ? penscore1 : penscore2, theirPens = side == 1 ? penscore2 : penscore1;
        // Looks at the opponents' match goals alone, so a goalless draw counts and penalties
        // conceded in a shoot-out do not.
        if (theirs == 0) TAchievement::CheckAchievement(3);
        // A shoot-out win counts as a win: 1-1 with penalties 4-3 compares 5 with 4.
        if (mine + minePens > theirs + theirPens) {
            const TCompetition::Ptr comp = fixture ? TCompetition::SelectCompetition(fixture->m_CompetitionId) : nullptr;
            if (comp) {
                // One achievement at most is checked, and the order decides: level 1 goes before
                // locale, and locale before the competition type.
                if (comp->m_Level == 1)
                    TAchievement::CheckAchievement(8);
                else if (comp->m_Locale != 0)
                    TAchievement::CheckAchievement(7);
                else if (comp->m_CompetitionType == 0)
                    TAchievement::CheckAchievement(5);
                else if (comp->m_CompetitionType == 1)
                    TAchievement::CheckAchievement(6);
            }
        }
        // The margin is taken from goals only; a shoot-out cannot add to it.
        if (mine - theirs >= 5) TAchievement::CheckAchievement(16);
    }
    return 0;
}

int TMatchEngine::UpdateHumanTrainingData()
{
    // The reverse of the match case: types up to 5 are left to FullTime and
    // UpdateHumanSkillsProgress.
    if (FixtureMatchType() <= 5) return 0;
    AppLog("UpdateHumanTrainingData");
    if (!Club1 || PlayerId == 0) return 0;
    for (const auto& p : Club1->l_Squad) {
        // Only Club1 is searched, and the loop ends at the user's footballer.
        if (p->m_Id != PlayerId) continue;
        p->UpdateDatabase(0);
        p->UpdateHealth(0);
        MatchScreen().ShowPersonAbilities(*p);
        break;
    }
    return 0;
}

// Saves the user's footballer after a match. Both squads are walked to the end, since every name
// is logged on the way; if he stood in both, the one in Club2 would be used.
int TMatchEngine::UpdateHumanSkillsProgress()
{
    AppLog("UpdateHumanSkillsProgress");
    TPerson* me = nullptr;
    for (const TClub* c : {Club1, Club2}) {
        if (!c) continue;
        for (const auto& p : c->l_Squad) {
            AppLog(p->m_LastName);
            if (PlayerId != 0 && p->m_Id == PlayerId) me = p.get();
        }
    }
    // In types above 5 no appearance is needed, as markAppearances is not run for them.
    if (me && (me->m_MatchAppearance != 0 || FixtureMatchType() > 5)) {
        me->ComparePreMatchAbilities();
        me->UpdateDatabase(0);
    }
    return 0;
}
