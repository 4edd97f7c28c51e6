/*
 * Turns a fixture into display text by passing its plain fields to the worldcore text functions,
 * adding the first-leg score for a second leg.
 */
#include "game/world/fixture_strings.h"

#include "game/worldcore/code_strings.h"
#include "game/worldcore/score_line.h"
#include "game/world/fixture_lists.h"

std::string GetStringScoreline(const TFixture& fixture, int awayFirst)
{
    TScoreLineInput in;
    in.score1 = fixture.m_Score1;
    in.score2 = fixture.m_Score2;
    in.pens1 = fixture.m_Pens1;
    in.pens2 = fixture.m_Pens2;
    in.leg = fixture.m_Leg;
    in.resultType = fixture.m_ResultType;
    in.result = fixture.m_Result;
    // The outputs cross over: if the first leg ended 2-1, its home side is away now, so
    // firstLegAway becomes 2 and firstLegHome 1.
    if (fixture.m_Leg == 2) GetFirstLegScore(fixture, in.firstLegAway, in.firstLegHome);
    return GetStringScorelineOf(in, awayFirst);
}

std::string GetStringFixInfo(const TFixture& fixture)
{
    return GetStringFixInfoOf(fixture.m_Leg, fixture.m_MatchType, fixture.m_NoofGroups, fixture.m_GroupNo);
}
