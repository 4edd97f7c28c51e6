// The text-mode match, played offline on the small test world.
#include "game/season/text_match.h"
#include "support/folder_swap.h"

#include "match_test_support.h"

#include "app/volumes.h"
#include "game/world/club_selections.h"
#include "game/worldcore/db_batch.h"

#include <map>
#include <vector>

namespace {

class TextMatchTest : public seasontest::MatchWorldTest {
protected:
    TFixture fixture(int matchType = 0, int comp = 11)
    {
        TFixture f;
        f.m_HomeTeam = 1;
        f.m_AwayTeam = 2;
        f.m_MatchType = matchType;
        f.m_CompetitionId = comp;
        f.m_FixtureDate = dateGame;
        return f;
    }
    // One seeded match on a fresh copy: its score and the written league rows.
    std::string play(std::uint64_t seed)
    {
        freshWorld();
        SeedRnd(seed);
        TFixture f = fixture();
        EXPECT_EQ(CalculateResult(f, dateGame, -1), -1);
        EXPECT_EQ(gLastTextMatchSteps, 91);
        EXPECT_EQ(f.m_Result, 1);
        EXPECT_EQ(f.m_ResultType, 1);
        return std::to_string(f.m_Score1) + "-" + std::to_string(f.m_Score2) + "\n" + db_->dump("personstatsleague") +
               db_->dump("personhealth");
    }
};

TEST_F(TextMatchTest, SeededMatchTakes91StepsAndRepeats)
{
    const std::string a = play(4242);
    EXPECT_EQ(play(4242), a);
    // The players who took part have an appearance; the league and career rows agree.
    EXPECT_GE(count("SELECT count() FROM personstatsleague WHERE started = 1"), 22);
    EXPECT_EQ(count("SELECT count() FROM personstatsleague WHERE started + sub = 1"),
              count("SELECT count() FROM personstatscareer WHERE started + sub = 1"));
    EXPECT_GE(count("SELECT count() FROM personstatsleague WHERE form4 > 0"), 22);
    EXPECT_EQ(count("SELECT count() FROM personstatsleague WHERE motm = 1"), 1);
}

TEST_F(TextMatchTest, StartAtOrAfterTheEndStillEnds)
{
    struct Case {
        int start, steps;
    } cases[] = {{95, 25}, {120, 0}, {200, 0}, {89, 1}};
    for (const auto& c : cases) {
        TFixture f = fixture();
        CalculateResult(f, dateGame, c.start);
        EXPECT_EQ(gLastTextMatchSteps, c.steps) << "start " << c.start;
        EXPECT_EQ(f.m_Result, 1);
    }
}

TEST_F(TextMatchTest, FallsBackToAQuickResult)
{
    // A fixture of another day, and a side with fewer than 16 players.
    TFixture early = fixture();
    EXPECT_EQ(CalculateResult(early, TDateTime::Add("D", -3, dateGame), -1), 0);
    EXPECT_EQ(early.m_Result, 1);
    exec("DELETE FROM person WHERE club = 2 AND id NOT IN (SELECT id FROM person WHERE club = 2 LIMIT 15)");
    SetUpTempPersonTableForQuickSelect();
    TFixture f = fixture();
    EXPECT_EQ(CalculateResult(f, dateGame, -1), 0);
    EXPECT_EQ(f.m_Result, 1);
    EXPECT_EQ(gLastTextMatchSteps, 0);
}

TEST_F(TextMatchTest, TheComputersPickLeavesBannedPlayersOutAndTheyServe)
{
    // Every keeper of club 1 but the weakest is banned from league matches.
    const int spare = count("SELECT id FROM person WHERE club = 1 AND position = 1 ORDER BY globalrankF LIMIT 1");
    exec("UPDATE personstatsleague SET currentban = 2 WHERE id IN (SELECT id FROM person WHERE club = 1 AND "
         "position = 1 AND id <> " + std::to_string(spare) + ")");
    const int banned = count("SELECT count() FROM personstatsleague WHERE currentban = 2");
    ASSERT_GT(banned, 0);
    SeedRnd(17);
    TFixture f = fixture();
    EXPECT_EQ(CalculateResult(f, dateGame, -1), -1);
    EXPECT_EQ(f.m_Result, 1);
    EXPECT_EQ(count("SELECT count() FROM personstatsleague WHERE currentban = 1 AND started + sub = 0"), banned);
    EXPECT_EQ(count("SELECT started FROM personstatsleague WHERE id = " + std::to_string(spare)), 1);
}

TEST_F(TextMatchTest, KnockoutMatchIsDecided)
{
    for (int seed = 1; seed <= 12; ++seed) {
        SeedRnd(seed);
        TFixture f = fixture(3, 14);
        EXPECT_EQ(CalculateResult(f, dateGame, -1), -1);
        EXPECT_NE(f.GetWinningTeam(), -9999) << "seed " << seed;
        if (f.m_ResultType == 3) { EXPECT_EQ(gLastTextMatchSteps, 121); }
        if (f.m_ResultType == 1) { EXPECT_EQ(gLastTextMatchSteps, 91); }
    }
}

TEST_F(TextMatchTest, SubstitutionsAndBenchChecks)
{
    TClub club;
    club.m_Id = 9;
    club.l_Squad.Make();
    auto add = [&](int id, int sel, int pos) {
        auto p = std::make_shared<TPerson>();
        p->m_Id = id;
        p->m_SelectionNo = sel;
        p->m_Position = pos;
        if (sel < 11) p->m_MatchAppearance = 1;
        club.l_Squad.Append(p);
        return p;
    };
    auto out = add(1, 5, 5);
    add(2, 11, 3);
    auto mid = add(3, 12, 4);
    add(4, 13, 1);
    EXPECT_TRUE(CheckOnPitch(*out));
    EXPECT_TRUE(CheckOnBench(*mid));
    // A midfielder (5) is replaced by a neighbouring position (4) first.
    EXPECT_EQ(DoSub(*out, club, 70, 0, 1), 3);
    EXPECT_EQ(mid->m_SelectionNo, 5);
    EXPECT_EQ(mid->m_MatchSubbedOn, 70);
    EXPECT_EQ(out->m_SelectionNo, 100);
    EXPECT_FALSE(CheckOnPitch(*out));
    club.m_SubsUsed = 3;
    EXPECT_EQ(DoSub(*mid, club, 80, 0, 1), 0);
    EXPECT_EQ(mid->m_SelectionNo, 5); // the fourth request changes nothing
}

} // namespace

namespace {

// Every pairing of the test world's league, twice, each match from the same
// start with the shipped tuning: the football it gives must look like
// football (the figures aimed at are in data/README.md; the test world's
// small squads score less than the default world's: about 2 a game here,
// 2.75 there, where the first tuning gave over 5).
TEST_F(TextMatchTest, ShippedTuningGivesLeagueFootball)
{
    testsupport::FolderSwap folders;
    folders.App(TVL_DATA_DIR);
    std::vector<int> clubs;
    for (int id = 1; id <= 8; ++id) clubs.push_back(id);
    // The side the match itself counts as stronger: its team rating.
    std::map<int, float> rating;
    for (int id : clubs) rating[id] = SelectClub(id, 1, 1)->GetAverageRatingOfTeam();

    int matches = 0, goals = 0, strongerWins = 0, strongerLosses = 0;
    unsigned seed = 100;
    for (int round = 0; round < 2; ++round)
        for (int home : clubs)
            for (int away : clubs) {
                if (home == away) continue;
                TDbBatch batch;
                SeedRnd(++seed);
                TFixture f = fixture();
                f.m_HomeTeam = home;
                f.m_AwayTeam = away;
                ASSERT_EQ(CalculateResult(f, dateGame, -1), -1);
                batch.Rollback();
                ++matches;
                goals += f.m_Score1 + f.m_Score2;
                if (rating[home] > rating[away]) {
                    strongerWins += f.m_Score1 > f.m_Score2;
                    strongerLosses += f.m_Score1 < f.m_Score2;
                }
            }
    folders.Restore();
    const double perGame = static_cast<double>(goals) / matches;
    EXPECT_GE(perGame, 1.5) << goals << " goals in " << matches << " matches";
    EXPECT_LE(perGame, 3.5) << goals << " goals in " << matches << " matches";
    EXPECT_GT(strongerWins, strongerLosses);
}

} // namespace
