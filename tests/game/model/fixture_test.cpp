/*
 * Follows a fixture between its database row and the TFixture object: loading, saving, deciding
 * ties and naming the two sides. A tie is settled from one row, or for a second leg together with
 * the first leg found in the same table. Names are looked up in the club or nation table as the
 * competition's row decides, so SetUp adds teams and competitions before a test adds fixtures.
 * Create adds to the static TFixture::list; SelectFixture and CreateQuickFixture return an object
 * outside it.
 */
#include "model_test_support.h"

using namespace modeltest;

namespace {

class FixtureTest : public ModelTest {
protected:
    void SetUp() override
    {
        addClub(1, "Rovers", 60);
        addClub(2, "Athletic", 60);
        // The apostrophe would break SQL text built without quoting the name.
        addClub(3, "O'Neil's XI", 60);
        addCompetition(11, "Cup", 0, 0, 1, CCOMPTYPE_KO);
        addCompetition(12, "Cup round 2", 0, 0, 1, CCOMPTYPE_KO);
        // The 1 in fourth place makes this a competition of national teams, so the same id 1 means
        // a nation here and a club in 11 and 12.
        addCompetition(13, "Nations", 0, 1, 1, CCOMPTYPE_KO);
        w.insert("nation", {{"id", 1LL}, {"name", std::string("Ísland")}, {"shortname", std::string("ISL")}});
        w.createFixturesTable(11);
        w.createFixturesTable(12);
        w.createFixturesTable(13);
    }
    // (id, home, away, result, score1, score2, pens1, pens2, leg)
    void addFixture(int comp, int id, int home, int away, int result, int s1 = 0, int s2 = 0, int p1 = 0, int p2 = 0,
                    int leg = 1, int round = 1)
    {
        // The last three columns have fixed non-zero values, so a field dropped on load or save
        // shows up in the checks.
        w.insert(FixturesTableName(comp),
                 {{"id", (long long)id}, {"dateYY", 2008LL}, {"dateMM", 9LL}, {"dateDD", 13LL},
                  {"round", (long long)round}, {"groupno", 0LL}, {"matchtype", leg == 0 ? 0LL : 4LL},
                  {"leg", (long long)leg}, {"hometeam", (long long)home}, {"awayteam", (long long)away},
                  {"result", (long long)result}, {"resulttype", 1LL}, {"score1", (long long)s1},
                  {"score2", (long long)s2}, {"pens1", (long long)p1}, {"pens2", (long long)p2},
                  {"prevgroup", 2LL}, {"rank", 3LL}, {"prevcompid", 11LL}});
    }
};

} // namespace

TEST_F(FixtureTest, AFixtureLoadsAndSavesBackUnchanged)
{
    addFixture(11, 1, 1, 3, 1, 2, 2, 4, 5);
    addFixture(11, 2, 3, 2, 0);
    const std::string before = w.dump("fixtures11");

    world.SelectFixtures(11, 0, 9999, 99, 99, 1, -1);
    ASSERT_EQ(TFixture::list.Count(), 2u);
    EXPECT_EQ(TFixture::list[0]->m_Id, 2) << "fixture order: equal keys, then the home team's name";
    const TFixture& f = *TFixture::list[1];
    EXPECT_EQ(f.m_Id, 1);
    EXPECT_EQ(std::tuple(f.m_FixtureDate.Year, f.m_FixtureDate.Month, f.m_FixtureDate.Day, f.m_FixtureDate.Hour),
              std::tuple(2008, 9, 13, 15));
    EXPECT_EQ(std::tuple(f.m_Round, f.m_MatchType, f.m_Leg, f.m_GroupNo), std::tuple(1, 4, 1, 0));
    EXPECT_EQ(std::tuple(f.m_HomeTeam, f.m_AwayTeam), std::tuple(1, 3));
    EXPECT_EQ(f.m_AwayTeamName, "O'Neil's XI");
    EXPECT_EQ(std::tuple(f.m_Result, f.m_ResultType, f.m_Score1, f.m_Score2, f.m_Pens1, f.m_Pens2),
              std::tuple(1, 1, 2, 2, 4, 5));
    EXPECT_EQ(std::tuple(f.m_PrevGroup, f.m_Rank, f.m_PrevCompId), std::tuple(2, 3, 11));
    EXPECT_EQ(std::tuple(f.m_CompetitionId, f.m_Level, f.m_NoofGroups), std::tuple(11, 0, 0));

    TFixture::UpdateAllFixtures(1);
    for (const auto& fx : TFixture::list) fx->UpdateFixtureDateInDb(1);
    EXPECT_EQ(w.dump("fixtures11"), before);

    // A result and a new date reach the row; the date writer leaves the result.
    TFixture& second = *TFixture::list[0];
    second.m_Score1 = 3;
    second.m_Result = 1;
    second.UpdateFixtureInDb(1);
    second.m_FixtureDate.Set_DateSerial(2008, 9, 20);
    second.UpdateFixtureDateInDb(0);
    const auto again = TFixture::SelectFixture(2, 11);
    EXPECT_EQ(std::tuple(again->m_Score1, again->m_Result, again->m_FixtureDate.Day), std::tuple(3, 1, 20));
}

TEST_F(FixtureTest, AFixtureWrittenInsideARolledBackBatchLeavesNothing)
{
    addFixture(11, 1, 1, 2, 0);
    const std::string before = w.dump("fixtures11");
    auto f = TFixture::SelectFixture(1, 11);
    f->m_Score1 = 5;
    // The write must join the caller's open transaction. Had it committed by itself, the rollback
    // could not undo it.
    ASSERT_EQ(db.Query("BEGIN;"), 0);
    f->UpdateFixtureInDb(1);
    ASSERT_EQ(db.Query("ROLLBACK;"), 0);
    EXPECT_EQ(w.dump("fixtures11"), before);
}

TEST_F(FixtureTest, TieWinners)
{
    // The first leg is stored with the sides swapped. For 2-2 on aggregate, club 1 won 2-1 at home
    // after losing 1-0 away: club 1 has 2 + 0, club 2 has 1 + 1, and club 2's goal away from home
    // decides. When penalties are absent too, a second leg still goes to the away side, while a
    // single match gives kNoWinner.
    struct Case {
        const char* what;
        int leg, s1, s2, p1, p2;
        bool firstLeg;
        int f1, f2; // first leg: goals of this match's away side, then of its home side
        int winner;
    } cases[] = {
        {"home wins", 1, 2, 1, 0, 0, false, 0, 0, 1},
        {"away wins", 1, 0, 1, 0, 0, false, 0, 0, 2},
        {"penalties", 1, 1, 1, 3, 4, false, 0, 0, 2},
        {"undecided", 1, 1, 1, 0, 0, false, 0, 0, kNoWinner},
        {"aggregate", 2, 3, 0, 0, 0, true, 2, 0, 1},
        {"1-0 and 1-0, no penalties: the away side", 2, 1, 0, 0, 0, true, 1, 0, 2},
        {"2-2 on aggregate, away goals", 2, 2, 1, 0, 0, true, 1, 0, 2},
        {"level after away goals, penalties", 2, 1, 0, 5, 4, true, 1, 0, 1},
        {"no first leg counts 0-0", 2, 0, 0, 0, 0, false, 0, 0, 2},
    };
    int id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case, whose first leg could otherwise be paired with this match.
        w.exec("DELETE FROM fixtures11;");
        if (c.firstLeg) addFixture(11, 100, 2, 1, 1, c.f1, c.f2, 0, 0, 1);
        addFixture(11, ++id, 1, 2, 1, c.s1, c.s2, c.p1, c.p2, c.leg);
        const auto f = TFixture::SelectFixture(id, 11);
        EXPECT_EQ(f->GetWinningTeam(), c.winner);
        // The loser is the home side unless it won, so an undecided single tie has a loser but no
        // winner.
        EXPECT_EQ(f->GetLosingTeam(), c.winner == 1 ? 2 : 1);
    }
}

TEST_F(FixtureTest, NamesOfPlaceholdersAndWaitingSlots)
{
    // Slot waiting for the winner of fixture 7 of the previous competition.
    addFixture(11, 7, 1, 2, 0);
    // The home value 7 is a fixture id, not a club. With -1 after the two teams and 11 as the
    // previous competition, its name is taken from fixture 7 in fixtures11: both sides while
    // unplayed, the winner alone after the result.
    auto& waiting = *TFixture::Create(1, 2008, 10, 1, 2, 0, 3, 1, 7, 3, -1, 0, 0, 0, 0, 0, 0, 0, 12, 11);
    EXPECT_EQ(waiting.m_HomeTeamName, "Rovers or Athletic");
    EXPECT_EQ(waiting.m_AwayTeamName, "O'Neil's XI");
    w.exec("UPDATE fixtures11 SET result = 1, score1 = 0, score2 = 1 WHERE id = 7;");
    auto& decided = *TFixture::Create(1, 2008, 10, 1, 2, 0, 3, 1, 7, 3, -1, 0, 0, 0, 0, 0, 0, 0, 12, 11);
    EXPECT_EQ(decided.m_HomeTeamName, "Athletic");

    // A placeholder: "Team" and the number when built, no name when selected.
    addFixture(12, 1, 1, -3, 0);
    // A negative team number is a placeholder; Create drops the sign for the text.
    auto& built = *TFixture::Create(1, 2008, 10, 1, 1, 0, 3, 1, 1, -3, 0, 0, 0, 0, 0, 0, 0, 0, 12, 0);
    EXPECT_EQ(built.m_AwayTeamName, "Team 3");
    const auto selected = TFixture::SelectFixture(1, 12);
    EXPECT_EQ(selected->m_HomeTeamName, "Rovers");
    EXPECT_EQ(selected->m_AwayTeamName, "");

    // National teams are named from the nation table.
    auto& nations = *TFixture::Create(1, 2008, 10, 1, 1, 0, 3, 1, 1, -2, 0, 0, 0, 0, 0, 0, 0, 0, 13, 0);
    EXPECT_EQ(nations.m_HomeTeamName, "Ísland");
    EXPECT_EQ(nations.m_AwayTeamName, "Team 2");

    // A competition without a row: no level, no names.
    auto& orphan = *TFixture::Create(1, 2008, 10, 1, 1, 0, 3, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 99, 0);
    EXPECT_EQ(orphan.m_HomeTeamName, "");
    EXPECT_EQ(orphan.m_AwayTeamName, "");

    // A missing fixture gives an empty object with id 0, not null.
    EXPECT_EQ(TFixture::SelectFixture(42, 11)->m_Id, 0);
    const auto quick = TFixture::CreateQuickFixture(5, 2008, 11, 2, 1, 3, 1, 1, 2, 11);
    EXPECT_EQ(quick->m_HomeTeamName, "");
    EXPECT_EQ(quick->m_FixtureDate.Hour, 15);
    // The five are the ones built with Create.
    EXPECT_EQ(TFixture::list.Count(), 5u) << "a quick fixture on its own joins no list";
}
