// A national league and a national cup of the small test world generated
// and played out day by day through the match day with the season's own
// cup progress, promotions, announcements and season end wired in.
#include "game/model/fixture.h"
#include "game/season/league_fixtures.h"
#include "game/season/match_day.h"
#include "game/season/match_day_tables.h"
#include "game/season/quick_result.h"
#include "game/season/season_end.h"
#include "game/season/season_match_day.h"
#include "game/world/competition_selections.h"
#include "game/world/person_tables.h"
#include "season_career_support.h"

#include <algorithm>
#include <map>

namespace {

// Plays league 11 and cup 14 from fixture generation to their last day, or through the fault check
// for overdue fixtures. PlayMatches runs one game date at a time and calls the season's hooks
// through RecordingMatchDay, which notes the calls and passes them on to the real code. The tests
// then compare the tables, the news and the recorded calls with totals worked out from the
// fixtures. Fixtures must be generated before the first day is played, and the hooks must be
// installed before either. The game date, the random seed and the installed hooks are shared
// global state.
constexpr int kLeague = 11;
constexpr int kCup = 14;

// The real wiring, with a record of the settled competitions.
class RecordingMatchDay : public TSeasonMatchDay {
public:
    // Ids are appended in the order of the calls, so comparing a whole list checks the order and
    // the number of calls as well as the ids.
    std::vector<int> promoted, announced, advanced;
    std::vector<std::string> nations, titles;
    void DoPromotionPlaces(int compId, int domestic) override
    {
        promoted.push_back(compId);
        TSeasonMatchDay::DoPromotionPlaces(compId, domestic);
    }
    void CheckLeagueAnnouncements(TCompetition& comp) override
    {
        announced.push_back(comp.m_Id);
        // The real announcement has to run first, because the query below reads the news item it
        // writes.
        TSeasonMatchDay::CheckLeagueAnnouncements(comp);
        // Old news is pruned a month on: keep the title announced now.
        TStatement st = db.Prepare("SELECT content FROM news WHERE content LIKE ?", "%" + comp.m_Name + "%");
        while (st.Ok() && st.Next()) titles.push_back(st.Text(0));
    }
    void CheckFullClubCupClashes(const std::vector<int>& compIds) override
    {
        advanced.insert(advanced.end(), compIds.begin(), compIds.end());
        TSeasonMatchDay::CheckFullClubCupClashes(compIds);
    }
    void CheckSeasonComplete(const std::vector<std::string>& finished) override
    {
        nations.insert(nations.end(), finished.begin(), finished.end());
        TSeasonMatchDay::CheckSeasonComplete(finished);
    }
};

class SeasonPlayoutTest : public SeasonCareerTest {
protected:
    // The match day keeps a plain pointer to this object, so TearDown must clear it before the
    // fixture is destroyed.
    RecordingMatchDay matchDay_;
    void SetUp() override
    {
        // The base set-up writes a short Engine.ini of its own, so the full one can replace it
        // only afterwards.
        SeasonCareerTest::SetUp();
        // The quick results read the real tuning values.
        setEngine(testsupport::readFile(testsupport::dataDir() + "Settings/Engine.ini"));
        // With the other competitions switched off, the recorded calls can be compared with exact
        // lists for these two.
        exec("UPDATE competition SET simulate = 0 WHERE id NOT IN (11, 14)");
        CreatePersonDataAll();
        SetUpTempPersonTableForQuickResult();
        SetUpTempPersonTableForQuickSelect();
        TPersonMatchStats::SetUpStatLists();
        InstallSeasonMatchDay();
        // The recorder goes in after InstallSeasonMatchDay, so that it is the one left in place.
        SetMatchDaySeams(&matchDay_);
        SeedRnd(20080601);
    }
    void TearDown() override
    {
        SetMatchDaySeams(nullptr);
        SeasonCareerTest::TearDown();
    }
    // 1 September 2008 becomes 20080901, so dates compare in calendar order as plain integers. The
    // queries build the same number from their three date columns.
    static int ymd(const TDateTime& d) { return d.Year * 10000 + d.Month * 100 + d.Day; }
    // The comparison is strict: fixtures on the game date itself are not overdue yet.
    int overdue(int comp)
    {
        return value("SELECT count() FROM fixtures" + std::to_string(comp) +
                     " WHERE result = 0 AND dateYY * 10000 + dateMM * 100 + dateDD < " + std::to_string(ymd(dateGame)));
    }
    int unplayed(int comp)
    {
        return value("SELECT count() FROM fixtures" + std::to_string(comp) + " WHERE result <> 1");
    }
    // An empty fixtures table also has nothing unplayed, so the competition's own completeness
    // check must agree.
    bool finished(int comp) { return unplayed(comp) == 0 && CompetitionComplete(comp, 0) == 1; }
};

TEST_F(SeasonPlayoutTest, LeagueAndCupPlayOutToTheEnd)
{
    for (int id : {kLeague, kCup}) {
        SelectCompetitionsAll(1); // the generators read the loaded list
        const TCompetition::Ptr comp = TCompetition::SelectCompetition(id);
        ASSERT_TRUE(comp);
        CreateFixtures(*comp);
    }
    // Eight clubs meet home and away: 8 * 7 = 56 fixtures. The cup starts with 8 ties for 16
    // clubs, which takes four rounds to reach a winner.
    ASSERT_EQ(value("SELECT count() FROM fixtures11"), 56);
    ASSERT_EQ(value("SELECT count() FROM fixtures14 WHERE round = 1"), 8);

    int days = 0;
    // The limit of 420 days stops the loop if a competition never finishes; the assertions after
    // it then report what is left.
    for (; days < 420 && !(finished(kLeague) && finished(kCup)); ++days) {
        PlayMatches(dateGame);
        // The date moves on before the overdue check, so a fixture of the day just played that is
        // still open shows up at once.
        dateGame = TDateTime::Add("D", 1, dateGame);
        ASSERT_EQ(overdue(kLeague), 0) << dateGame.mGet_String("YYYY-MM-DD");
        ASSERT_EQ(overdue(kCup), 0) << dateGame.mGet_String("YYYY-MM-DD");
    }
    ASSERT_TRUE(finished(kLeague)) << unplayed(kLeague) << " league fixtures left after " << days << " days";
    ASSERT_TRUE(finished(kCup)) << unplayed(kCup) << " cup fixtures left after " << days << " days";
    EXPECT_EQ(CompetitionComplete(kLeague, 1), 1);
    EXPECT_EQ(CompetitionComplete(kCup, 1), 1);

    // Each club's row agrees with its fixtures.
    struct Tally {
        int played = 0, won = 0, drawn = 0, lost = 0, gf = 0, ga = 0, points = 0;
    };
    // The table is rebuilt from the raw scores, independently of the league code. Each fixture is
    // counted once from either side, and a club's entry appears when its first fixture is read.
    std::map<int, Tally> expected;
    {
        TStatement st = db.Prepare("SELECT hometeam, awayteam, score1, score2 FROM fixtures11");
        while (st.Ok() && st.Next()) {
            const int teams[2] = {st.Int(0), st.Int(1)}, goals[2] = {st.Int(2), st.Int(3)};
            for (int side = 0; side < 2; ++side) {
                Tally& t = expected[teams[side]];
                const int own = goals[side], against = goals[1 - side];
                ++t.played;
                t.won += own > against;
                t.drawn += own == against;
                t.lost += own < against;
                t.gf += own;
                t.ga += against;
                // A win is worth 3 points, a draw 1 and a defeat 0; a 2-2 draw adds one point to
                // both clubs.
                t.points += own > against ? 3 : own == against ? 1 : 0;
            }
        }
    }
    ASSERT_EQ(expected.size(), 8u);
    TStatement st = db.Prepare("SELECT clubid, played, won, drawn, lost, for, against, points FROM league11");
    int rows = 0;
    while (st.Ok() && st.Next()) {
        ++rows;
        SCOPED_TRACE("club " + std::to_string(st.Int(0)));
        const Tally& t = expected[st.Int(0)];
        // Seven opponents, home and away, make 14 matches. The fixed number catches matches
        // missing from both the table and the tally.
        EXPECT_EQ(st.Int(1), 14);
        EXPECT_EQ(st.Int(1), t.played);
        EXPECT_EQ(st.Int(2), t.won);
        EXPECT_EQ(st.Int(3), t.drawn);
        EXPECT_EQ(st.Int(4), t.lost);
        EXPECT_EQ(st.Int(5), t.gf);
        EXPECT_EQ(st.Int(6), t.ga);
        EXPECT_EQ(st.Int(7), t.points);
    }
    EXPECT_EQ(rows, 8);

    // Every cup tie was filled with real clubs, and the final has a winner.
    EXPECT_EQ(value("SELECT count() FROM fixtures14 WHERE hometeam < 1 OR awayteam < 1"), 0);
    const int finalRound = value("SELECT max(round) FROM fixtures14");
    EXPECT_EQ(finalRound, 4);
    // Sorting by leg in descending order picks the deciding match should the final have more than
    // one leg.
    const int finalId =
        value("SELECT id FROM fixtures14 WHERE round = " + std::to_string(finalRound) + " ORDER BY leg DESC LIMIT 1");
    const TFixture::Ptr finalTie = TFixture::SelectFixture(finalId, kCup);
    ASSERT_TRUE(finalTie);
    const int winner = finalTie->GetWinningTeam();
    // This also rejects -9999, the value for a tie without a winner.
    EXPECT_TRUE(winner == finalTie->m_HomeTeam || winner == finalTie->m_AwayTeam) << winner;
    // Each competition was settled once, on its last day, and crowned its
    // champion; the nation's season ended with them.
    EXPECT_EQ(matchDay_.promoted, (std::vector<int>{kLeague, kCup}));
    EXPECT_EQ(matchDay_.announced, (std::vector<int>{kLeague, kCup}));
    // The champion is found with the full ranking order: points, goal difference, goals scored,
    // wins, draws and finally the lower club id. A tie on points therefore still gives one
    // definite name.
    const std::string champion = text(
        "SELECT name FROM club WHERE id = (SELECT clubid FROM league11 ORDER BY points DESC, \"for\" - against DESC, "
        "\"for\" DESC, won DESC, drawn DESC, clubid LIMIT 1)");
    const std::string cupWinner = text("SELECT name FROM club WHERE id = " + std::to_string(winner));
    ASSERT_EQ(matchDay_.titles.size(), 2u);
    // rfind with position 0 tests that the text begins with this sentence, so more may follow it.
    // The cup's text must match completely.
    EXPECT_EQ(matchDay_.titles[0].rfind(champion + " are champions of the Test First Division", 0), 0u)
        << matchDay_.titles[0];
    EXPECT_EQ(matchDay_.titles[1], cupWinner + " have won the Test Association Cup.");
    // Only the cup's days asked for the clash repair: one per cup day.
    EXPECT_EQ(std::count(matchDay_.advanced.begin(), matchDay_.advanced.end(), kCup),
              value("SELECT count(DISTINCT dateYY * 10000 + dateMM * 100 + dateDD) FROM fixtures14"));
    EXPECT_EQ(std::count(matchDay_.advanced.begin(), matchDay_.advanced.end(), kLeague), 0);
    // Nation 1 is reported twice, once for each of its two competitions.
    EXPECT_EQ(matchDay_.nations, (std::vector<std::string>{"1", "1"}));
}

} // namespace

namespace {

TEST_F(SeasonPlayoutTest, FaultCheckPlaysOverdueFixturesThroughTheMatchDay)
{
    SelectCompetitionsAll(1);
    const TCompetition::Ptr league = TCompetition::SelectCompetition(kLeague);
    ASSERT_TRUE(league);
    CreateFixtures(*league);
    // The game date jumps to the league's fifth match day with nothing played.
    TStatement day = db.Prepare("SELECT DISTINCT dateYY, dateMM, dateDD FROM fixtures11 "
                                "ORDER BY dateYY, dateMM, dateDD LIMIT 1 OFFSET 4");
    ASSERT_TRUE(day.Ok() && day.Next());
    dateGame.Set_DateSerial(day.Int(0), day.Int(1), day.Int(2));
    // The date is kept because the fault check plays earlier days and must still leave the game
    // date as it found it.
    const int today = ymd(dateGame);
    const std::string when = " dateYY * 10000 + dateMM * 100 + dateDD ";

    DoFixtureFaultCheck();
    EXPECT_EQ(overdue(kLeague), 0);
    EXPECT_EQ(ymd(dateGame), today);
    // The overdue four match days were played with results and table rows;
    // the game date's own fixtures wait for their match day.
    EXPECT_EQ(value("SELECT count() FROM fixtures11 WHERE result = 1 AND" + when + "< " + std::to_string(today)), 16);
    EXPECT_EQ(value("SELECT count() FROM fixtures11 WHERE result = 1 AND" + when + ">= " + std::to_string(today)), 0);
    // Each of the 16 matches counts as played for two clubs, which makes 32.
    EXPECT_EQ(value("SELECT sum(played) FROM league11"), 32);
    // A goal is credited to one club only, so the goals scored in the table must equal the sum of
    // both scores over the fixtures. The check after it rules out that both sums are 0.
    EXPECT_EQ(value("SELECT sum(\"for\") FROM league11"), value("SELECT sum(score1 + score2) FROM fixtures11"));
    EXPECT_GT(value("SELECT sum(\"for\") FROM league11"), 0);
}

} // namespace
