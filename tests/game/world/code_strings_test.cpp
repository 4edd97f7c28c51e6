#include "app/locale.h"
#include "game/worldcore/code_strings.h"
#include "game/worldcore/score_line.h"

#include <gtest/gtest.h>

#include <tuple>

// With no language file loaded every key shows as "@" + key, which names the
// key each function picked.
class CodeStringsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetLocaleTexts(); }
    void TearDown() override { ResetLocaleTexts(); }
    // A score line's numbers.
    static TScoreLineInput line(int s1, int s2, int leg, int rt, int result, int p1 = 0, int p2 = 0, int flAway = 0,
                                int flHome = 0)
    {
        TScoreLineInput in;
        in.score1 = s1;
        in.score2 = s2;
        in.pens1 = p1;
        in.pens2 = p2;
        in.leg = leg;
        in.resultType = rt;
        in.result = result;
        in.firstLegAway = flAway;
        in.firstLegHome = flHome;
        return in;
    }
};

TEST_F(CodeStringsTest, PersonCodes)
{
    EXPECT_EQ(GetStringClassification(0), "@Player");
    EXPECT_EQ(GetStringClassification(1), "@Player-Manager");
    EXPECT_EQ(GetStringClassification(3), "");
    EXPECT_EQ(GetStringClassification(4), "@Girlfriend");
    EXPECT_EQ(GetStringClassification(5), "");
    EXPECT_EQ(GetStringFoot(1), "@Right");
    EXPECT_EQ(GetStringFoot(2), "");
    EXPECT_EQ(GetStringJoinedAs(1), "@Free");
    EXPECT_EQ(GetStringJoinedAs(2), "@Youth");
    EXPECT_EQ(GetStringJoinedAs(0), "@Transfer");
    EXPECT_EQ(GetStringHairColour(3), "@Dark Brown");
    EXPECT_EQ(GetStringHairColour(7), "");
    EXPECT_EQ(GetStringHairStyle(6), "@Ponytail");
    EXPECT_EQ(GetStringSkinColour(4), "@Skin5");
    EXPECT_EQ(GetStringSkinColour(-1), "");
    EXPECT_EQ(GetStringColour(0), "@White");
    EXPECT_EQ(GetStringColour(28), "@Flourescent Yellow");
    EXPECT_EQ(GetStringColour(30), "@Lilac");
    EXPECT_EQ(GetStringColour(31), "");
}

TEST_F(CodeStringsTest, PositionsAndSides)
{
    EXPECT_EQ(GetStringPositionName(4), "@Defensive Midfielder");
    EXPECT_EQ(GetStringPositionName(9), "");
    struct Pos { int p, s; const char* out; };
    const Pos only[] = {{5, 5, "@M"}, {5, 0, "@M"}, {5, 9, "@M"}, {3, 4, "@D/@DM"}, {0, 0, "@None"}};
    for (const Pos& c : only) EXPECT_EQ(GetStringPositionOnly(c.p, c.s), c.out) << c.p << "/" << c.s;

    EXPECT_EQ(GetStringSideOnly(4, 0), "@Left/@Center");
    EXPECT_EQ(GetStringSideOnly(4, 2), "");
    EXPECT_EQ(GetStringSideOnly(5, 1), "@sla_Center/@sla_Right");
    EXPECT_EQ(GetStringSideOnly(6, 1), "@sla_Left/@sla_Center/@sla_Right");
    EXPECT_EQ(GetStringSideOnly(7, 1), "");

    struct Full { int p, s, side; const char* out; };
    const Full full[] = {
        {3, 4, 0, "@sla_Left @D/@DM"},
        {1, 0, 2, "@GK"},
        {1, 3, 2, "@sla_Center @GK/@D"},
        {7, 7, 1, "@sla_Right @F"},
        {12, 0, 1, "@sla_Right"},
        {5, 0, 9, " @M"},
    };
    for (const Full& c : full) EXPECT_EQ(GetStringPosition(c.p, c.s, c.side), c.out) << c.p;
}

TEST_F(CodeStringsTest, InjuryLengths)
{
    struct Case { int days; const char* out; };
    const Case cases[] = {{-3, "@Injury: @None"}, {0, "@Injury: @None"}, {1, "@Injury: 1 @day"},
                          {30, "@Injury: 30 @days"}, {31, "@Injury: 1 @month"},
                          {59, "@Injury: 1 @month"}, {60, "@Injury: 2 @months"}};
    for (const Case& c : cases) EXPECT_EQ(GetInjuryString(c.days), c.out) << c.days;
}

TEST_F(CodeStringsTest, FixtureInfo)
{
    EXPECT_EQ(GetStringFixInfoOf(1, 4, 0, 0), "@Leg 1");
    EXPECT_EQ(GetStringFixInfoOf(2, 5, 0, 0), "@Leg 2");
    EXPECT_EQ(GetStringFixInfoOf(3, 3, 0, 0), "@Replay");
    EXPECT_EQ(GetStringFixInfoOf(0, 1, 4, 3), "@Group 3");
    // A league's match (group 0 of its one table) has no group label.
    EXPECT_EQ(GetStringFixInfoOf(0, 0, 1, 0), "");
    EXPECT_EQ(GetStringFixInfoOf(0, 1, 0, 0), "");
    // A single knock-out match of a competition without groups.
    EXPECT_EQ(GetStringFixInfoOf(1, 3, 0, 0), "");
}

TEST_F(CodeStringsTest, ScoreLines)
{
    AddLocaleText("sla_penalties", "pens");
    AddLocaleText("sla_penaltiesscore", "$score pens");
    AddLocaleText("sla_extratime", "aet");
    AddLocaleText("sla_awaygoals", "ag");
    AddLocaleText("sla_versus", "v");
    EXPECT_EQ(GetStringScorelineOf(line(2, 1, 1, 1, 1), 0), "2-1");
    EXPECT_EQ(GetStringScorelineOf(line(2, 1, 1, 1, 1), 1), "1-2");
    EXPECT_EQ(GetStringScorelineOf(line(0, 0, 1, 0, 0), 0), "v");
    // Second leg 1-0 after a 1-0 first-leg win of this fixture's away team,
    // the away team through on penalties.
    EXPECT_EQ(GetStringScorelineOf(line(1, 0, 2, 3, 1, 3, 4, 1, 0), 0), "(1) 1-0 (1) 3-4 pens");
    EXPECT_EQ(GetStringScorelineOf(line(1, 0, 2, 3, 1, 3, 4, 1, 0), 1), "4-3 pens 0 (1)-(1) 1");
    // Unplayed second leg after 2-1 for this fixture's away team.
    EXPECT_EQ(GetStringScorelineOf(line(0, 0, 2, 0, 0, 0, 0, 2, 1), 0), "(1) - (2)");
    // Extra time won by the home side; the marker goes on the outer side.
    EXPECT_EQ(GetStringScorelineOf(line(3, 2, 1, 2, 1), 0), "aet 3-2");
    EXPECT_EQ(GetStringScorelineOf(line(3, 2, 1, 2, 1), 1), "2-3 aet");
    // Away goals: 1-2 in the first leg, 1-0 now: the home side is through.
    EXPECT_EQ(GetStringScorelineOf(line(1, 0, 2, 4, 1, 0, 0, 2, 1), 0), "ag (2) 1-0 (2)");
    // 1-1, then 2-2: the away side is through.
    EXPECT_EQ(GetStringScorelineOf(line(2, 2, 2, 4, 1, 0, 0, 1, 1), 0), "(3) 2-2 (3) ag");
    // Away goals mark only a second leg.
    EXPECT_EQ(GetStringScorelineOf(line(2, 2, 1, 4, 1), 0), "2-2");
}

// A match won in a shoot-out shows the shoot-out's score beside the
// winner, in the order of the match's score; without a shoot-out's goals
// the plain marker stays.
TEST_F(CodeStringsTest, ShootOutScoresInScoreLines)
{
    AddLocaleText("sla_penalties", "(pens)");
    AddLocaleText("sla_penaltiesscore", "($score p)");
    const std::tuple<TScoreLineInput, int, const char*> cases[] = {
        {line(1, 1, 0, 3, 1, 5, 4), 0, "(5-4 p) 1-1"},
        {line(1, 1, 0, 3, 1, 5, 4), 1, "1-1 (4-5 p)"},
        {line(2, 2, 0, 3, 1, 2, 4), 0, "2-2 (2-4 p)"},
        {line(2, 2, 0, 3, 1, 2, 4), 1, "(4-2 p) 2-2"},
        {line(0, 0, 0, 3, 1), 0, "0-0 (pens)"},
    };
    for (const auto& [in, awayFirst, text] : cases) EXPECT_EQ(GetStringScorelineOf(in, awayFirst), text) << text;
}
