// A match day over the small test world: results, table rows, byes, the
// user's match and the hand-offs to cup progress.
#include "game/season/match_day.h"

#include "match_test_support.h"

namespace {

// Notes the fixture ids that reach each hook, in order. The first two hooks then call the base
// class, so results are still written; cup progress is recorded only and does not run. Ids repeat
// between competitions, so a recorded 1 may come from any of them.
class RecordingSeams : public TMatchDaySeams {
public:
    std::vector<int> userMatches, calculated, cupTies;
    void MatchLoop(TFixture& f) override
    {
        userMatches.push_back(f.m_Id);
        TMatchDaySeams::MatchLoop(f);
    }
    void CalculateResult(TFixture& f, const TDateTime& date) override
    {
        calculated.push_back(f.m_Id);
        TMatchDaySeams::CalculateResult(f, date);
    }
    void DoCupTeamProgress(int compId, TFixture& f) override { cupTies.push_back(f.m_Id); }
};

// Installs the recorder around a small set of fixtures: two league matches today and one next
// week, and cup ties with one open side, two open sides and none. TearDown must remove the
// recorder, because it is a member and the global pointer would outlive it.
class MatchDayTest : public seasontest::MatchWorldTest {
protected:
    RecordingSeams seams;
    void SetUp() override
    {
        MatchWorldTest::SetUp();
        SetMatchDaySeams(&seams);
        // Only the league and the cup stay switched on, so fixtures of other competitions cannot
        // disturb the counts.
        exec("UPDATE competition SET simulate = 0 WHERE id NOT IN (11, 14)");
        db_->createFixturesTable(11);
        db_->createLeagueTable(11);
        for (int club = 1; club <= 4; ++club)
            exec("INSERT INTO league11 VALUES (" + std::to_string(club) + ", 0, 0, 0, 0, 0, 0, 0, 0)");
        addFixture(11, 1, 2008, 6, 1, 1, 2);
        addFixture(11, 2, 2008, 6, 1, 3, 4);
        addFixture(11, 3, 2008, 6, 8, 1, 3); // next week
        db_->createFixturesTable(14);
        addFixture(14, 1, 2008, 6, 1, -1, 5);
        addFixture(14, 2, 2008, 6, 1, -1, -2);
        addFixture(14, 3, 2008, 6, 1, 6, 7);
        exec("UPDATE fixtures14 SET matchtype = 3, leg = 1");
        noofFixturesToday = 2; // a stale count: progress must stay within 100
    }
    void TearDown() override
    {
        SetMatchDaySeams(nullptr);
        noofFixturesToday = 0;
        MatchWorldTest::TearDown();
    }
};

TEST_F(MatchDayTest, LeagueDayWritesResultsRowsAndStatistics)
{
    ASSERT_EQ(PlayMatches(dateGame), 1);
    const auto rows = fixtures(11);
    EXPECT_EQ(rows[0].result, 1);
    EXPECT_EQ(rows[1].result, 1);
    EXPECT_EQ(rows[2].result, 0);
    // Two matches with two clubs each make four appearances; next week's match must not add to
    // them.
    EXPECT_EQ(count("SELECT sum(played) FROM league11"), 4);
    EXPECT_EQ(count("SELECT sum(for) - sum(against) FROM league11"), 0);
    EXPECT_EQ(count("SELECT sum(for) FROM league11"), count("SELECT sum(score1 + score2) FROM fixtures11"));
    // Points agree with the written scores.
    EXPECT_EQ(count("SELECT points FROM league11 WHERE clubid = 1"),
              count("SELECT CASE WHEN score1 > score2 THEN 3 WHEN score1 = score2 THEN 1 ELSE 0 END "
                    "FROM fixtures11 WHERE id = 1"));
    // Each of the eight clubs that played fielded eleven, with a form rating.
    EXPECT_EQ(count("SELECT count() FROM personstatsleague WHERE started = 1 AND form4 > 0"), 44);
    // Fixture 3 is the only cup tie with two real clubs, so 2 x 11 players start; the bye fields
    // nobody.
    EXPECT_EQ(count("SELECT count() FROM personstatscup WHERE started = 1"), 22);
    EXPECT_EQ(count("SELECT count() FROM personstatsleague WHERE started + sub > 1"), 0);
    for (int percent : seams_.progress) EXPECT_LE(percent, 100);
}

TEST_F(MatchDayTest, ByesAndWaitingSlots)
{
    PlayMatches(dateGame);
    const auto bye = fixture(14, 1);
    EXPECT_EQ(bye.result, 1);
    const int score2 = count("SELECT score2 FROM fixtures14 WHERE id = 1");
    EXPECT_TRUE(score2 == 2 || score2 == 3);
    EXPECT_EQ(count("SELECT score1 FROM fixtures14 WHERE id = 1"), 0);
    EXPECT_EQ(fixture(14, 2).result, 0); // two open slots wait for their teams
    // The bye and the real tie are passed on to cup progress, but the tie with two open places is
    // not.
    EXPECT_EQ(seams.cupTies, (std::vector<int>{1, 3}));
    // A one-leg tie needs a winner, so level scores must be split by penalties.
    EXPECT_EQ(count("SELECT count() FROM fixtures14 WHERE id = 3 AND (score1 <> score2 OR pens1 <> pens2)"), 1);
}

TEST_F(MatchDayTest, TheUsersMatchGoesToTheMatchRunner)
{
    PlayerId = count("SELECT id FROM person WHERE club = 1 LIMIT 1");
    PlayerClubId = 1;
    PlayMatches(dateGame);
    EXPECT_EQ(seams.userMatches, std::vector<int>{1});
    // The user's match does not pass through this hook, and neither does cup tie 3.
    EXPECT_EQ(seams.calculated, std::vector<int>{2});
    EXPECT_EQ(fixture(11, 1).result, 1);
    EXPECT_EQ(count("SELECT sum(played) FROM league11"), 4);
}

TEST_F(MatchDayTest, HisNationsMatchIsHisOnlyWhenHeIsInItsSquad)
{
    PlayerId = count("SELECT id FROM person WHERE club = 1 LIMIT 1");
    PlayerClubId = 1;
    const int nation = count("SELECT nationality FROM person WHERE id = " + std::to_string(PlayerId));
    const int other = count("SELECT id FROM nation WHERE id <> " + std::to_string(nation) + " LIMIT 1");
    exec("UPDATE competition SET simulate = 1 WHERE id = 51");
    db_->createFixturesTable(51);
    addFixture(51, 1, 2008, 6, 1, nation, other);
    // With his club's matches gone, the only match that can be the user's is his nation's.
    exec("DELETE FROM fixtures11 WHERE hometeam = 1 OR awayteam = 1");
    const int today = TDateTime::Conv_Date2Julian(dateGame);
    struct Case {
        int selected;
        bool his;
    };
    // The value is the last day of the call-up and that day still counts: yesterday has lapsed,
    // today and later make the match his.
    for (const Case c : {Case{0, false}, Case{today - 1, false}, Case{today, true}, Case{today + 30, true}}) {
        exec("UPDATE personstatsinternational SET selected = " + std::to_string(c.selected) +
             " WHERE id = " + std::to_string(PlayerId));
        // The same fixture is played four times, so its result is reset before each pass. It must
        // be played in every case; only the route differs.
        exec("UPDATE fixtures51 SET result = 0");
        seams.userMatches.clear();
        PlayMatches(dateGame);
        EXPECT_EQ(seams.userMatches, c.his ? std::vector<int>{1} : std::vector<int>{}) << c.selected;
        EXPECT_EQ(fixture(51, 1).result, 1) << c.selected;
    }
}

TEST_F(MatchDayTest, CatchUpPlaysEveryFixtureUpToTheGameDate)
{
    dateGame = TDateTime::Add("D", 7, dateGame);
    // The argument lies three years back, but play continues up to the game date, so the match on
    // 8 June is included: three matches, six appearances. The second call finds nothing left and
    // returns 0.
    EXPECT_EQ(PlayMatches(TDateTime::Add("Y", -3, dateGame)), 1);
    EXPECT_EQ(count("SELECT count() FROM fixtures11 WHERE result = 1"), 3);
    EXPECT_EQ(count("SELECT sum(played) FROM league11"), 6);
    EXPECT_EQ(PlayMatches(dateGame), 0);
}

} // namespace
