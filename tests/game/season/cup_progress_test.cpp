/*
 * Checks what happens to a cup once a tie is over: the winner moves into an open side of the next
 * round, and a drawn single match gets a replay. Tests lay down fixture rows by hand, store a
 * score with played() and pass the result to DoCupTeamProgress. An open side of the next round
 * holds a negative placeholder, then perhaps the fixture id of a pending replay, and at last a
 * club. That row's result tells which sides wait on a replay: -1 home, -2 away, -3 both, 0
 * neither. The last test goes through SettleOverdueFixtures instead.
 */
#include "game/season/cup_progress.h"

#include "cups_test_support.h"
#include "game/season/season_end.h"

using namespace seasontest;
using namespace cupstest;

class CupProgressTest : public SeasonTest {
protected:
    void SetUp() override
    {
        SeasonTest::SetUp();
        addNation(1, 1, 50);
        for (int c = 101; c <= 104; ++c) addClub(c, 1, 10, 60);
    }
    // A cup of single matches replayed when drawn, two rounds.
    void cup(int id = 60, int legs = 1)
    {
        addCompetition({.id = id, .type = 1, .primary = 6, .secondary = 3, .rounds = 2, .legs = legs});
        CreateFixturesTable(id);
    }
    // Stores the score, marks the row as played with result 1 and reads it back, so the caller
    // gets what the table holds. The fixture must already exist, as the result is dereferenced
    // unchecked.
    TFixture played(int comp, int id, int s1, int s2, int p1 = 0, int p2 = 0)
    {
        db.Execute("UPDATE fixtures" + std::to_string(comp)
                       + " SET score1 = ?, score2 = ?, pens1 = ?, pens2 = ?, result = 1 WHERE id = ?",
                   s1, s2, p1, p2, id);
        return *TFixture::SelectFixture(id, comp);
    }
};

TEST_F(CupProgressTest, WinnerFillsBothLegsOfARandomSlot)
{
    cup(60, 2);
    putFixture(60, {1, 2008, 6, 1, 1, 2, 1, 101, 102, 0});
    putFixture(60, {3, 2008, 7, 1, 2, 4, 1, -1, -2, 0});
    putFixture(60, {4, 2008, 7, 8, 2, 5, 2, -2, -1, 0});
    DoCupTeamProgress(60, played(60, 1, 2, 0));
    const Row a = fixture(60, 3), b = fixture(60, 4);
    // The side is random, so both outcomes are allowed. In either, 101 is at home in one leg and
    // away in the other, and the side not filled keeps its placeholder.
    EXPECT_TRUE((a.home == 101 && b.away == 101 && a.away == -2) || (a.away == 101 && b.home == 101 && a.home == -1));
    EXPECT_EQ(a.result, 0);
    TStatement st = db.Prepare("SELECT COUNT(*) FROM fixtures60 WHERE round = 2 AND prevcompid = 60");
    ASSERT_TRUE(st.Next());
    EXPECT_EQ(st.Int(0), 2);
}

TEST_F(CupProgressTest, DrawnTieIsReplayedAndCompletesWhenReplayed)
{
    cup();
    putFixture(60, {1, 2008, 6, 1, 1, 2, 1, 101, 102, 0});
    putFixture(60, {2, 2008, 6, 1, 1, 2, 1, 103, 104, 0});
    putFixture(60, {3, 2008, 7, 1, 2, 2, 1, -1, -2, 0});
    DoCupTeamProgress(60, played(60, 1, 1, 1));
    // The replay takes the next free id, 4, after the highest one in use, 3.
    const Row replay = fixture(60, 4);
    EXPECT_EQ(replay.leg, 3);
    EXPECT_EQ(replay.matchtype, 3);
    EXPECT_EQ(replay.home, 102); // at the away side's ground
    EXPECT_EQ(replay.away, 101);
    EXPECT_EQ(replay.round, 1);
    EXPECT_EQ(replay.date().Month, 6);
    EXPECT_EQ(replay.date().Day, 4); // the first Wednesday or Saturday after Sunday 1 June
    Row next = fixture(60, 3);
    // The side holds 4, the replay's fixture id and not a club; result tells which side that is.
    EXPECT_TRUE((next.home == 4 && next.result == -1) || (next.away == 4 && next.result == -2));

    // The other tie is drawn too: both sides wait.
    DoCupTeamProgress(60, played(60, 2, 0, 0));
    next = fixture(60, 3);
    EXPECT_EQ(next.result, -3);

    DoCupTeamProgress(60, played(60, 4, 2, 1)); // 102 wins the first replay
    next = fixture(60, 3);
    EXPECT_TRUE(next.home == 102 || next.away == 102);
    EXPECT_TRUE(next.result == -1 || next.result == -2);
    // Replay 5 has 104 at home and 103 away, so 3-4 on penalties sends 103 through. A replay is
    // settled this way and not replayed again.
    DoCupTeamProgress(60, played(60, 5, 0, 0, 3, 4)); // 103 wins on penalties away
    next = fixture(60, 3);
    EXPECT_EQ(next.result, 0);
    EXPECT_EQ(std::set<int>({next.home, next.away}), std::set<int>({102, 103}));
}

TEST_F(CupProgressTest, ReplayInLastRoundFillsTheNextCompetition)
{
    cup(60);
    cup(61);
    putFixture(60, {1, 2008, 6, 1, 1, 2, 1, 101, 102, 0});
    putFixture(61, {1, 2008, 7, 1, 1, 2, 1, 103, -1, 0});
    addPlace(1, 60, 103, 61);
    DoCupTeamProgress(60, played(60, 1, 0, 0));
    // The promotion of the final's sides places the replay's id as pending.
    db.Execute("UPDATE fixtures61 SET awayteam = 2, result = -2 WHERE id = 1");
    // The replay is fixture 2 with 102 at home, so 0-3 is a win for 101, who must replace the
    // pending id 2 in the other competition's row.
    DoCupTeamProgress(60, played(60, 2, 0, 3));
    const Row r = fixture(61, 1);
    EXPECT_EQ(r.away, 101);
    EXPECT_EQ(r.result, 0);
}

TEST_F(CupProgressTest, AClubNeverMeetsItself)
{
    cup();
    putFixture(60, {1, 2008, 6, 1, 1, 2, 1, 101, 102, 0});
    putFixture(60, {3, 2008, 7, 1, 2, 2, 1, 101, -2, 0}); // 101 already holds a side
    // The winner, 101, already stands in the next tie, so the open side goes to the beaten 102 and
    // not to 101 a second time.
    DoCupTeamProgress(60, played(60, 1, 3, 0));
    const Row r = fixture(60, 3);
    EXPECT_EQ(r.home, 101);
    EXPECT_EQ(r.away, 102);
}

TEST_F(CupProgressTest, ReplayDateAvoidsAClash)
{
    cup(60);
    cup(62);
    putFixture(62, {1, 2008, 6, 4, 1, 2, 1, 101, 103, 0}); // Wednesday 4 June
    reloadCompetition(60);
    // A match of either club on the day before is a clash too: 5 June follows the match of 4 June,
    // while 6 June is clear. ReplayDate may therefore land on a Friday, not one of the cup's usual
    // days.
    EXPECT_EQ(ReplayFixtureClashWithCupOrInt(TDateTime::FromDate(2008, 6, 5), 102, 101), 1);
    EXPECT_EQ(ReplayFixtureClashWithCupOrInt(TDateTime::FromDate(2008, 6, 6), 102, 101), 0);
    const TDateTime d = ReplayDate(60, 102, 101);
    EXPECT_EQ(d.Day, 6); // from the day after tomorrow, the first free day
}

TEST_F(CupProgressTest, OverdueCupTiesAreDecidedNotLeftStuck)
{
    cup(60);
    addCompetition({.id = 70});
    CreateFixturesTable(70);
    putFixture(60, {1, 2008, 5, 30, 1, 2, 1, 101, 102, 0});
    putFixture(60, {3, 2008, 7, 1, 2, 2, 1, -1, -2, 0});
    putFixture(70, {1, 2008, 5, 31, 1, 1, 0, 103, 104, 0, 2, 1});
    putFixture(70, {2, 2008, 6, 1, 1, 1, 0, 104, 103, 0});
    // Only fixtures dated before today, 1 June, are settled. Cup ties among them also go through
    // cup progress, so the 0-0 gets its replay and the next round waits for it.
    SettleOverdueFixtures(); // what the match day's catch-up left
    EXPECT_EQ(fixture(70, 1).result, 1); // yesterday: played as it stands
    EXPECT_EQ(fixture(70, 2).result, 0); // today: left alone
    EXPECT_EQ(fixture(60, 1).result, 1);
    const Row replay = fixture(60, 4); // the 0-0 tie goes to a replay
    EXPECT_EQ(replay.leg, 3);
    Row next = fixture(60, 3);
    EXPECT_TRUE(next.result == -1 || next.result == -2);
}
