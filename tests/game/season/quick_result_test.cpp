// Quick results: scores, ties, byes and the invented player statistics.
#include "game/season/quick_result.h"

#include "game/world/person_tables.h"
#include "season_test_support.h"

#include <cstdlib>

namespace {

using seasontest::CompRow;

// Quick results are checked on two levels. The score tests build a fixture in memory, pass it to
// GetResultBye or GetQuickResult, and read back the scores, penalties, result and result type
// written into it. The statistics tests run on a copy of the small test world, where
// GetQuickResult also queues player rows in the shared TPersonMatchStats::qlist and CommitQueries
// writes that list to the personstats tables. SetUpStatLists has to come before a match whose rows
// are inspected, or they mix with those of the match before. The scores are random, so many tests
// repeat a match and check limits instead of one exact score.
class QuickResultTest : public seasontest::SeasonTest {
protected:
    void SetUp() override
    {
        SeasonTest::SetUp();
        // The score tests add clubs but no persons and run with the flag at 1. QuickStatsTest sets
        // it back to 0 before it expects player rows.
        gOnlyCheckFixtures = 1;
        TPersonMatchStats::SetUpStatLists();
    }
    void TearDown() override
    {
        // Both globals outlive a test, so a value left here would leak into the next test of the
        // same process.
        gOnlyCheckFixtures = 0;
        PlayerId = 0;
        SeasonTest::TearDown();
    }
    // The fixture exists in memory only; no row is written to a fixtures table. Scores, penalties
    // and result keep the defaults of TFixture, and the round has to be set by the caller where it
    // matters.
    TFixture make(int home, int away, int matchType, int comp = 1, int leg = 0)
    {
        TFixture f;
        f.m_HomeTeam = home;
        f.m_AwayTeam = away;
        f.m_MatchType = matchType;
        f.m_Leg = leg;
        f.m_CompetitionId = comp;
        return f;
    }
};

TEST_F(QuickResultTest, StatTypeFollowsLevelLocaleAndType)
{
    // At level 0 and locale 0 the type decides: type 1 gives 1, types 0 and 4 give 0. A locale of
    // 1 or 2 gives 2, level 1 gives 3, and level 2 gives 0 even with locale 1 and type 1.
    struct Case {
        int level, locale, type, expected;
    } cases[] = {{0, 0, 0, 0}, {0, 0, 1, 1}, {0, 0, 4, 0}, {0, 1, 1, 2}, {0, 2, 0, 0}, {1, 0, 0, 3}, {2, 1, 1, 0}};
    int id = 1;
    for (const auto& c : cases) {
        CompRow row;
        row.id = id;
        row.level = c.level;
        row.locale = c.locale;
        row.type = c.type;
        addCompetition(row);
        EXPECT_EQ(GetMatchStatType(id), c.expected) << "level " << c.level << " locale " << c.locale;
        ++id;
    }
    // An id without a competition row gives 0, the same answer as a row with level, locale and
    // type all 0.
    EXPECT_EQ(GetMatchStatType(999), 0);
}

TEST_F(QuickResultTest, ByesAndPlaceholderTies)
{
    addClub(5, 1, 1, 50);
    // The away club's winning score is drawn, so the bye is repeated to meet both 0-2 and 0-3.
    for (int i = 0; i < 40; ++i) {
        TFixture f = make(-1, 5, 3);
        EXPECT_EQ(GetResultBye(f), 1);
        EXPECT_EQ(f.m_Score1, 0);
        EXPECT_TRUE(f.m_Score2 == 2 || f.m_Score2 == 3);
        EXPECT_EQ(f.m_Result, 1);
    }
    TFixture home = make(5, -2, 3);
    EXPECT_EQ(GetResultBye(home), 1);
    // Both scores are packed into one number: 1-0 gives 1 * 10 + 0 = 10. A home club's bye is thus
    // a fixed 1-0, unlike the drawn score of an away club.
    EXPECT_EQ(home.m_Score1 * 10 + home.m_Score2, 10);
    // Two empty slots wait for their teams: no bye and no result.
    TFixture wait = make(-1, -2, 3);
    EXPECT_EQ(GetResultBye(wait), 0);
    EXPECT_EQ(IsPlaceholderTie(wait), 1);
    // The quick result must leave such a tie at result 0, so that it still counts as unplayed once
    // its teams are known.
    GetQuickResult(wait);
    EXPECT_EQ(wait.m_Result, 0);
}

TEST_F(QuickResultTest, NarrowingAndUpsetsFollowStrengths)
{
    addClub(1, 1, 1, 60);
    addClub(2, 1, 1, 41); // 19 below
    addClub(3, 1, 1, 40); // 20 below
    bool wideSeen = false;
    // The gap of 20 is the border: at 60 against 41 the margin stays within 4 goals, at 60 against
    // 40 it may grow beyond that. Many matches are needed because the wide margin just has to turn
    // up once.
    for (int i = 0; i < 3000; ++i) {
        TFixture near = make(1, 2, 0);
        GetQuickResult(near);
        EXPECT_LE(std::abs(near.m_Score1 - near.m_Score2), 4);
        // A match of type 0 ends with result type 1 whether it is won or drawn, since nothing has
        // to be settled after it.
        EXPECT_EQ(near.m_ResultType, 1);
        // The weaker side wins only by an upset, and an upset needs close draws.
        if (near.m_Score1 < near.m_Score2) { EXPECT_LE(near.m_Score2 - near.m_Score1, 2); }
        TFixture far = make(1, 3, 0);
        GetQuickResult(far);
        if (std::abs(far.m_Score1 - far.m_Score2) > 4) wideSeen = true;
        // The weaker club now plays at home, so the two-goal limit on an upset is checked from
        // both ends of the fixture.
        TFixture away = make(3, 1, 0);
        GetQuickResult(away);
        if (away.m_Score1 > away.m_Score2) { EXPECT_LE(away.m_Score1 - away.m_Score2, 2); }
    }
    EXPECT_TRUE(wideSeen);
}

TEST_F(QuickResultTest, SingleKnockoutIsAlwaysDecided)
{
    addClub(1, 1, 1, 50);
    addClub(2, 1, 1, 50);
    int pens = 0;
    for (int i = 0; i < 2000; ++i) {
        TFixture f = make(1, 2, 3);
        GetQuickResult(f);
        // GetWinningTeam returns -9999 when there is no winner, which a tie of match type 3 must
        // never leave.
        EXPECT_NE(f.GetWinningTeam(), -9999);
        // Result type 3 means the score stayed level and penalties decided, type 1 that the goals
        // did. Other types are held just to the winner check above.
        if (f.m_ResultType == 3) {
            ++pens;
            EXPECT_EQ(f.m_Score1, f.m_Score2);
            EXPECT_NE(f.m_Pens1, f.m_Pens2);
        } else if (f.m_ResultType == 1) {
            EXPECT_NE(f.m_Score1, f.m_Score2);
        }
    }
    // Without one shoot-out in the 2000 matches, the penalty checks above would have passed
    // without running.
    EXPECT_GT(pens, 0);
}

TEST_F(QuickResultTest, SecondLegAggregateAwayGoalsAndPenalties)
{
    CompRow cup;
    cup.id = 7;
    cup.type = 1;
    addCompetition(cup);
    // The second leg is judged together with its first leg, which is looked up in the
    // competition's own table, fixtures7.
    db_->createFixturesTable(7);
    addClub(1, 1, 1, 50);
    addClub(2, 1, 1, 50);
    // First leg: club 2 at home beat club 1 2-1.
    addFixture(7, 1, 2008, 9, 1, 2, 1, 1, 1, 1);
    // Match type 4 marks the first leg and 5 the second. The score has to be stored here because
    // the fixture built below carries the second leg's goals alone.
    exec("UPDATE fixtures7 SET score1 = 2, score2 = 1, matchtype = 4 WHERE id = 1");
    std::set<int> types;
    for (int i = 0; i < 3000; ++i) {
        TFixture f = make(1, 2, 5, 7, 2);
        f.m_Round = 1;
        GetQuickResult(f);
        types.insert(f.m_ResultType);
        // Club 1 brings 1 goal from the first leg and club 2 brings 2, so a 1-0 second leg makes
        // the aggregate 2-2.
        const int aggHome = f.m_Score1 + 1, aggAway = f.m_Score2 + 2;
        // WinningTeam receives both legs by hand, while GetWinningTeam has to find the first one
        // itself; the two must name the same club.
        const int winner = WinningTeam(2, 2, 1, 2, 1, 0, 0, f.m_Score1, f.m_Score2, f.m_Pens1, f.m_Pens2);
        EXPECT_EQ(f.GetWinningTeam(), winner);
        switch (f.m_ResultType) {
        case 5: EXPECT_NE(aggHome, aggAway); break;
        case 2: EXPECT_NE(aggHome, aggAway); break;
        case 4:
            EXPECT_EQ(aggHome, aggAway);
            // Away goals count double once the aggregate is level. After 1-0 club 1 has 1 + 2 * 1
            // = 3 against 2 + 2 * 0 = 2, so it goes through without penalties.
            EXPECT_NE(f.m_Score1 + 2 * 1, 2 + 2 * f.m_Score2);
            EXPECT_EQ(f.m_Pens1 + f.m_Pens2, 0);
            break;
        case 3:
            EXPECT_EQ(aggHome, aggAway);
            // A 2-1 second leg gives 3-3 on aggregate and 2 + 2 * 1 = 4 for both clubs with away
            // goals doubled, which leaves penalties as the last means.
            EXPECT_EQ(f.m_Score1 + 2 * 1, 2 + 2 * f.m_Score2);
            EXPECT_NE(f.m_Pens1, f.m_Pens2);
            break;
        default: ADD_FAILURE() << "result type " << f.m_ResultType;
        }
    }
    EXPECT_TRUE(types.count(4));
    EXPECT_TRUE(types.count(5));
}

TEST_F(QuickResultTest, WinningAndLosingTeamRules)
{
    // The first argument is the number of legs. A single match at 1-1 with no penalties has no
    // winner and yields -9999; the next line settles the same score by 5-4 on penalties.
    EXPECT_EQ(WinningTeam(1, 1, 2, 1, 1, 0, 0, 0, 0, 0, 0), -9999);
    EXPECT_EQ(WinningTeam(1, 1, 2, 1, 1, 5, 4, 0, 0, 0, 0), 1);
    EXPECT_EQ(LosingTeam(1, 1, 2, 0, 2, 0, 0, 0, 0, 0, 0), 1);
    // Two legs level on aggregate and away goals: team2 only on more penalties.
    EXPECT_EQ(WinningTeam(2, 1, 2, 1, 1, 0, 0, 1, 1, 5, 4), 2);
    EXPECT_EQ(LosingTeam(2, 1, 2, 1, 1, 0, 0, 1, 1, 5, 4), 1);
    // Level penalties fall to team1, so a two-legged tie still gets a winner from equal numbers.
    EXPECT_EQ(WinningTeam(2, 1, 2, 1, 1, 0, 0, 1, 1, 4, 4), 1);
    // Away goals: 2-2 on aggregate, team2 scored 2 away and team1 1.
    EXPECT_EQ(WinningTeam(2, 1, 2, 1, 2, 0, 0, 0, 1, 0, 0), 2);
    // These are the scores of the line above, but a leg count of 7 matches no rule and gives no
    // winner.
    EXPECT_EQ(WinningTeam(7, 1, 2, 1, 2, 0, 0, 0, 1, 0, 0), -9999);
}

// On the small test world: the invented statistics reach the tables.
class QuickStatsTest : public QuickResultTest {
protected:
    // The parent's set-up opens its own database first. That one is torn down and released before
    // the test world's copy takes its place, and SeasonTest::SetUp then runs again on the copy.
    // Persons are marked as simulated before their data and the temporary table are made, because
    // the quick results choose from simulated persons.
    void SetUp() override
    {
        QuickResultTest::SetUp();
        SeasonTest::TearDown();
        db_.reset();
        db_ = testsupport::WorldDb::TestWorldCopy();
        SeasonTest::SetUp();
        gOnlyCheckFixtures = 0;
        TPersonMatchStats::SetUpStatLists();
        exec("UPDATE person SET simulate = 1, modified = 0");
        CreatePersonDataAll();
        SetUpTempPersonTableForQuickResult();
    }
    TFixture leagueFixture() { return make(1, 2, 0, 11); }
    // The column text goes into the query unchanged, so it may be an expression such as "started +
    // sub".
    int stat(const std::string& table, const std::string& column, int id)
    {
        return count("SELECT " + column + " FROM " + table + " WHERE id = " + std::to_string(id));
    }
};

TEST_F(QuickStatsTest, FieldedPlayersGetAppearancesAndForm)
{
    // PlayerId becomes the best-ranked forward of club 1, who would be an obvious choice for the
    // side. The test then proves that the quick result leaves him out.
    PlayerId = count("SELECT id FROM person WHERE club = 1 AND position = 7 ORDER BY globalrankF DESC LIMIT 1");
    ASSERT_GT(PlayerId, 0);
    for (int round = 0; round < 6; ++round) {
        TPersonMatchStats::SetUpStatLists();
        TFixture f = leagueFixture();
        GetQuickResult(f);
        ASSERT_EQ(f.m_Result, 1);
        // The list is copied so that the checks after CommitQueries do not depend on what the
        // commit does to the original.
        const auto rows = TPersonMatchStats::qlist;
        ASSERT_GE(rows.size(), 22u);
        int motm = 0, home = 0;
        for (const auto& r : rows) {
            EXPECT_NE(r.id, PlayerId);
            EXPECT_GE(r.rating, 1);
            EXPECT_LE(r.rating, 10);
            motm += r.motm;
            // Substitutes have rows too, which is why the total is at least 22 while the starters
            // of one side must be exactly 11.
            home += r.team == 1 && r.started;
            if (r.pos == 1) {
                const int against = r.team == 1 ? f.m_Score2 : f.m_Score1;
                // A keeper's goals field holds the goals conceded as a negative number, and his
                // hat-tricks field marks a clean sheet. In a 2-3 defeat the home keeper has goals
                // -3, hattricks 0 and a rating of at most 4.
                EXPECT_EQ(r.goals, -against);
                EXPECT_EQ(r.hattricks, against == 0 ? 1 : 0);
                if (against >= 3) { EXPECT_LE(r.rating, 4); }
            }
            if (r.pos == 2 && (r.team == 1 ? f.m_Score2 : f.m_Score1) >= 3) { EXPECT_LE(r.rating, 4); }
        }
        EXPECT_EQ(motm, 1);
        EXPECT_EQ(home, 11);
        // The totals are read before the commit. Started and sub are added together because a row
        // must raise the sum by exactly one, whichever way the player came on.
        std::map<int, std::pair<int, int>> before;
        for (const auto& r : rows)
            before[r.id] = {stat("personstatsleague", "started + sub", r.id),
                            stat("personstatscareer", "started + sub", r.id)};
        TPersonMatchStats::CommitQueries();
        for (const auto& r : rows) {
            EXPECT_EQ(stat("personstatsleague", "started + sub", r.id), before[r.id].first + 1);
            EXPECT_EQ(stat("personstatscareer", "started + sub", r.id), before[r.id].second + 1);
            // form4 is the newest of the form columns and takes the rating of the match just
            // committed.
            EXPECT_EQ(stat("personstatsleague", "form4", r.id), r.rating);
            EXPECT_GE(stat("personstatsleague", "goals", r.id), 0); // a keeper's conceded goals are not written
        }
    }
    EXPECT_EQ(count("SELECT count() FROM personstatsleague WHERE id = " + std::to_string(PlayerId) +
                    " AND started + sub > 0"),
              0);
}

TEST_F(QuickStatsTest, FormShiftsAndTheSameSeedRepeats)
{
    auto play = [&](std::uint64_t seed) {
        // The seed is set before the temporary table is rebuilt, so that draws taken while
        // building it repeat as well.
        SeedRnd(seed);
        SetUpTempPersonTableForQuickResult();
        TPersonMatchStats::SetUpStatLists();
        TFixture f = leagueFixture();
        GetQuickResult(f);
        std::string text = std::to_string(f.m_Score1) + "-" + std::to_string(f.m_Score2);
        for (const auto& r : TPersonMatchStats::qlist)
            text += " " + std::to_string(r.id) + ":" + std::to_string(r.rating) + ":" + std::to_string(r.goals);
        return text;
    };
    const std::string a = play(99);
    EXPECT_EQ(play(99), a);
    // Two matches: the first rating moves from form4 to form3.
    const auto first = TPersonMatchStats::qlist;
    TPersonMatchStats::CommitQueries();
    TPersonMatchStats::SetUpStatLists();
    // The second match is one hand-made row for a player of the first. If he was rated 6 there,
    // the second commit must move the 6 to form3 and put 9 in form4.
    TPersonMatchStats second = first.front();
    second.rating = 9;
    TPersonMatchStats::qlist.push_back(second);
    TPersonMatchStats::CommitQueries();
    EXPECT_EQ(stat("personstatsleague", "form3", second.id), first.front().rating);
    EXPECT_EQ(stat("personstatsleague", "form4", second.id), 9);
}

// The quick results read the simulated persons from their own partial index
// when the career has it: the same persons, ranks and draws as from the
// person rows; and no other query of the simulated persons changes its plan.
TEST_F(QuickStatsTest, TheQuickIndexChangesNoSelectionAndNoOtherPlan)
{
    exec("UPDATE person SET simulate = 0 WHERE id % 7 = 3");
    // Ranks are spread over the persons with fractions, so a different order or a lost fraction
    // can change who is picked. Id 28 gets 1036 % 1000 = 36, then 3.6 + 0.25 = 3.85; multiples of
    // 5 keep their old rank.
    exec("UPDATE person SET globalrankF = ((id * 37) % 1000) / 10.0 + 0.25 WHERE id % 5 <> 0");
    auto play = [&] {
        SeedRnd(7);
        SetUpTempPersonTableForQuickResult();
        std::string text;
        for (const auto& [home, away] : {std::pair{1, 2}, std::pair{3, 4}}) {
            TPersonMatchStats::SetUpStatLists();
            TFixture f = make(home, away, 0, 11);
            GetQuickResult(f);
            text += std::to_string(f.m_Score1) + "-" + std::to_string(f.m_Score2);
            for (const auto& r : TPersonMatchStats::qlist)
                text += " " + std::to_string(r.id) + ":" + std::to_string(r.rating) + ":" + std::to_string(r.goals);
            text += "\n";
        }
        return text;
    };
    auto plan = [](const std::string& sql) {
        std::string out;
        // Column 3 of SQLite's query plan rows holds the readable detail, which names the index
        // used.
        TStatement st = db.Prepare("EXPLAIN QUERY PLAN " + sql);
        while (st.Ok() && st.Next()) out += st.Text(3) + ";";
        return out;
    };
    const std::string withoutIndex = play();
    // A colon comes from player entries alone, so this rules out comparing two texts that hold
    // nothing but scores.
    ASSERT_NE(withoutIndex.find(':'), std::string::npos);
    const std::vector<std::string> others = {
        "SELECT id, club FROM person WHERE simulate = 1",
        "SELECT * FROM person WHERE (classification = 2 OR classification = 1) AND simulate = 1",
        "SELECT id, club, globalrankF FROM person WHERE dobyear > 1980 AND simulate = 1 ORDER BY globalrankF DESC"};
    std::vector<std::string> before;
    for (const auto& sql : others) before.push_back(plan(sql));

    CreateQuickResultIndex();
    ASSERT_EQ(count("SELECT count(*) FROM sqlite_master WHERE name = 'personquickindex'"), 1);
    // The unary plus leaves the value as it is but makes the condition a different expression from
    // the plain simulate = 1 of the other queries. COVERING means that SQLite answers from the
    // index without reading the person rows.
    EXPECT_NE(plan("SELECT id, club, nationality, position FROM person WHERE +simulate = 1 ORDER BY id")
                  .find("COVERING INDEX personquickindex"),
              std::string::npos);
    EXPECT_EQ(play(), withoutIndex);
    for (std::size_t i = 0; i < others.size(); ++i) EXPECT_EQ(plan(others[i]), before[i]) << others[i];
}

TEST_F(QuickStatsTest, CupStatisticsGoToTheCupAndCareerRows)
{
    TFixture f = make(1, 2, 3, 14);
    GetQuickResult(f);
    ASSERT_FALSE(TPersonMatchStats::qlist.empty());
    EXPECT_EQ(TPersonMatchStats::qlist.front().stattype, 1);
    const int id = TPersonMatchStats::qlist.front().id;
    TPersonMatchStats::CommitQueries();
    EXPECT_EQ(stat("personstatscup", "started + sub", id), 1);
    EXPECT_EQ(stat("personstatscareer", "started + sub", id), 1);
    EXPECT_EQ(stat("personstatsleague", "started + sub", id), 0);
}

TEST_F(QuickStatsTest, BannedPlayersSitOutAndServeTheirBan)
{
    // Club 1's best keeper and forward are banned from league matches
    // (and so from cup matches); the continental row holds its own ban.
    const int keeper = count("SELECT id FROM person WHERE club = 1 AND position = 1 ORDER BY globalrankF DESC LIMIT 1");
    const int forward = count("SELECT id FROM person WHERE club = 1 AND position = 7 ORDER BY globalrankF DESC LIMIT 1");
    ASSERT_GT(keeper, 0);
    ASSERT_GT(forward, 0);
    exec("UPDATE personstatsleague SET currentban = 3 WHERE id IN (" + std::to_string(keeper) + ", " +
         std::to_string(forward) + ")");
    exec("UPDATE personstatscontinent SET currentban = 5 WHERE id = " + std::to_string(keeper));
    // Each pair holds the competition and the ban expected after its match. The ban of 3 falls to
    // 2 in the league, to 1 in the cup and to 0 in the league again, so a cup match serves the
    // league ban too.
    for (const auto [comp, ban] : {std::pair{11, 2}, std::pair{14, 1}, std::pair{11, 0}}) {
        SCOPED_TRACE(comp);
        TPersonMatchStats::SetUpStatLists();
        TFixture f = make(1, 2, comp == 14 ? 3 : 0, comp);
        GetQuickResult(f);
        for (const auto& r : TPersonMatchStats::qlist) {
            EXPECT_NE(r.id, keeper);
            EXPECT_NE(r.id, forward);
        }
        // The ban is read before CommitQueries, so it must already have been lowered by
        // GetQuickResult itself.
        EXPECT_EQ(stat("personstatsleague", "currentban", keeper), ban);
        EXPECT_EQ(stat("personstatsleague", "currentban", forward), ban);
        TPersonMatchStats::CommitQueries();
    }
    // Served: he plays again; the continental ban is untouched.
    bool played = false;
    // Selection varies from match to match, so the forward gets up to eight chances and the loop
    // ends at his first appearance.
    for (int round = 0; round < 8 && !played; ++round) {
        TPersonMatchStats::SetUpStatLists();
        TFixture f = leagueFixture();
        GetQuickResult(f);
        for (const auto& r : TPersonMatchStats::qlist) played = played || r.id == forward;
    }
    EXPECT_TRUE(played);
    EXPECT_EQ(stat("personstatscontinent", "currentban", keeper), 5);
}

} // namespace
