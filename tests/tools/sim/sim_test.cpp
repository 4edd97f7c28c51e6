// torvalo-sim's command line, and a season of the small test world played
// by the tool's own code: what the season must leave behind, and the same
// seed giving the same career.
#include "app/globals.h"
#include "app/sqliter.h"
#include "game/worldcore/person_store.h"
#include "support/test_support.h"
#include "tools/sim/sim_checks.h"
#include "tools/sim/sim_options.h"
#include "tools/sim/sim_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace {

TEST(SimOptions, ParsesTheCommandLine)
{
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::string check; // what to look at: world, seed, days, seasons, until, club, nations
        std::string expect;
    };
    const Case cases[] = {
        {{}, true, "seasons", "1"},
        {{"w.db", "--seed", "42", "--days", "10"}, true, "seed days world", "42 10 w.db"},
        {{"--seasons", "3"}, true, "seasons", "3"},
        {{"--until", "2009-07-01"}, true, "until", "20090701"},
        {{"--nations", "1,2,10", "--club", "5"}, true, "nations club", "1;2;10; 5"},
        {{"--days", "0"}, false, "", ""},
        {{"--days", "x"}, false, "", ""},
        {{"--until", "2009-13-01"}, false, "", ""},
        {{"--until", "1999-01-01"}, false, "", ""},
        {{"--days", "3", "--seasons", "2"}, false, "", ""},
        {{"--nations", "1,,2"}, false, "", ""},
        {{"--seed"}, false, "", ""},
        {{"--bogus"}, false, "", ""},
        {{"a.db", "b.db"}, false, "", ""},
        {{"--stats", "4"}, true, "stats", "4"},
        {{"--stats", "0"}, false, "", ""},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        TSimOptions o;
        std::string error;
        ASSERT_EQ(ParseSimOptions(c.args, o, error), c.ok) << error;
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        std::ostringstream got;
        std::istringstream what(c.check);
        std::string field;
        bool first = true;
        while (what >> field) {
            if (!first) got << " ";
            first = false;
            if (field == "world") got << o.world;
            if (field == "seed") got << o.seed;
            if (field == "days") got << o.days;
            if (field == "seasons") got << o.seasons;
            if (field == "until") got << o.until->Year * 10000 + o.until->Month * 100 + o.until->Day;
            if (field == "club") got << o.clubId;
            if (field == "stats") got << o.statsSeasons;
            if (field == "nations")
                for (int n : o.nations) got << n << ";";
        }
        EXPECT_EQ(got.str(), c.expect);
    }
}

class SimSeason : public ::testing::Test {
protected:
    TSimOptions options(const std::string& save, const std::string& dump)
    {
        TSimOptions o;
        o.world = TVL_TEST_WORLD;
        o.settingsFolder = TVL_TEST_WORLD_SOURCES;
        o.dataFolder = TVL_DATA_DIR;
        o.seed = 5;
        o.until = TDateTime::FromDate(2009, 7, 1);
        o.saveFolder = save;
        o.dumpFile = dump;
        o.check = true;
        return o;
    }
    int value(const std::string& sql)
    {
        TStatement st = db.Prepare(sql);
        return st.Ok() && st.Next() ? st.Int(0) : -1;
    }
    testsupport::TempDir dir_;
    testsupport::ScopedHome home_{dir_.str()};
};

// The league figures: every match of the user's league's season played by
// the text match, each season from the same start, and repeated by a seed.
TEST_F(SimSeason, LeagueFiguresPlayTheUsersLeagueAndRepeat)
{
    TSimOptions o = options(dir_.str() + "s", "");
    o.check = false;
    o.statsSeasons = 2;
    std::ostringstream out, err;
    ASSERT_EQ(RunSim(o, out, err), kSimOk) << err.str();
    const std::string figures = out.str();
    // 8 clubs: 56 matches a season.
    EXPECT_NE(figures.find(", 2 season(s), 112 matches"), std::string::npos) << figures;
    for (const char* line : {"goals per game", "home wins", "clean sheets per team a game", "shots per team a game",
                             "yellow cards per team a game", "top scorer's goals", "champion's points", "scorelines"})
        EXPECT_NE(figures.find(line), std::string::npos) << line;
    std::ostringstream again, err2;
    ASSERT_EQ(RunSim(o, again, err2), kSimOk) << err2.str();
    EXPECT_EQ(figures.substr(figures.find("League figures")), again.str().substr(again.str().find("League figures")));
}

TEST_F(SimSeason, ASeasonOfTheTestWorldSettlesEverythingAndRepeats)
{
    std::ostringstream out, err;
    ASSERT_EQ(RunSim(options(dir_.str() + "a", dir_.str() + "a.txt"), out, err), kSimOk) << out.str() << err.str();
    const std::string summary = out.str();
    EXPECT_NE(summary.find("World checks: sound"), std::string::npos) << summary;
    // Every cup was won, and its winner announced.
    for (const char* cup : {"Test Association Cup", "Test League Trophy", "Test Spanish Cup",
                            "Test Champions Cup Knock-Out", "Test World Final"}) {
        const auto at = summary.find(std::string(cup) + ": won by ");
        ASSERT_NE(at, std::string::npos) << cup << "\n" << summary;
        const std::string winner =
            summary.substr(at + std::string(cup).size() + 9, summary.find('\n', at) - at - std::string(cup).size() - 9);
        EXPECT_NE(summary.find("news: " + winner + " have won the " + cup), std::string::npos) << cup;
    }
    EXPECT_NE(summary.find("s per season"), std::string::npos);

    // The same seed makes the same career.
    std::ostringstream out2, err2;
    ASSERT_EQ(RunSim(options(dir_.str() + "b", dir_.str() + "b.txt"), out2, err2), kSimOk) << err2.str();
    const std::string a = testsupport::readFile(dir_.str() + "a.txt"), b = testsupport::readFile(dir_.str() + "b.txt");
    EXPECT_GT(a.size(), 100000u);
    EXPECT_TRUE(a == b) << "the dumps differ";
    if (a != b && getenv("SIM_KEEP_DUMPS")) {
        testsupport::writeFile("/tmp/sim_a.txt", a);
        testsupport::writeFile("/tmp/sim_b.txt", b);
    }

    // What the season left behind.
    ASSERT_EQ(db.Open(dir_.str() + "a/Save/Sim.db", 1, TSQLiter::OpenMode::MustExist), SQLITE_OK);
    EXPECT_EQ(value("SELECT year * 10000 + month * 100 + day FROM gamedata"), 20090701);
    EXPECT_TRUE(OverdueFixtureProblems().empty());
    EXPECT_TRUE(LeagueTableProblems().empty());
    // Divisions swapped: the three relegated and the two promoted clubs.
    const int relegated = value("SELECT count() FROM club WHERE id <= 8 AND division = 12");
    const int promoted = value("SELECT count() FROM club WHERE id BETWEEN 9 AND 16 AND division = 11");
    EXPECT_EQ(relegated, 3);
    EXPECT_GE(promoted, 2);
    // The divisions whose clubs the play-off moves wait for its final, on
    // 1 July (a world final took its June dates).
    for (int id : {11, 12}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(value("SELECT startyear FROM competition WHERE id = " + std::to_string(id)), 2009);
    }
    EXPECT_EQ(value("SELECT count() FROM fixtures13 WHERE result = 0 AND dateYY = 2009 AND dateMM = 7"), 1);
    // The other national competitions exist with their start year moved on.
    for (int id : {14, 15, 21, 24, 27, 41}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(value("SELECT startyear FROM competition WHERE id = " + std::to_string(id)), 2010);
        EXPECT_GT(value("SELECT count() FROM fixtures" + std::to_string(id) + " WHERE dateYY >= 2009"), 0);
        EXPECT_EQ(value("SELECT count() FROM fixtures" + std::to_string(id) + " WHERE result = 1"), 0);
    }
    // The yearly jobs of 1 June 2009 announced next year's retirements.
    EXPECT_GT(value("SELECT count() FROM personcontract WHERE transferlisted = 4"), 0);
    db.Close();
}

// The person store's numbers reach the tables at their folds: a season
// folded every day ends as one folded at the usual points, and no statement
// reads or writes the store's columns behind its back.
TEST_F(SimSeason, FoldingEveryDayChangesNothing)
{
    TPersonStore& store = PersonStore();
    store.SetWriteThrough(false);
    store.SetGuard(true);
    store.ClearGuardViolations();
    const int usual = store.FoldInterval();
    std::string dumps[2];
    long long folds[2] = {0, 0};
    for (int run = 0; run < 2; ++run) {
        store.SetFoldInterval(run == 0 ? usual : 1);
        TSimOptions o = options(dir_.str() + "f" + std::to_string(run), dir_.str() + "f" + std::to_string(run) + ".txt");
        o.check = false;
        const long long before = store.Folds();
        std::ostringstream out, err;
        ASSERT_EQ(RunSim(o, out, err), kSimOk) << err.str();
        folds[run] = store.Folds() - before;
        dumps[run] = testsupport::readFile(o.dumpFile);
    }
    store.SetFoldInterval(usual);
    store.SetGuard(false);
    store.SetWriteThrough(true);
    EXPECT_GT(folds[1], folds[0] + 200);
    EXPECT_GT(dumps[0].size(), 100000u);
    EXPECT_TRUE(dumps[0] == dumps[1]) << "the dumps differ";
    std::string seen;
    for (const std::string& v : store.GuardViolations()) seen += v + "\n";
    EXPECT_TRUE(store.GuardViolations().empty()) << seen;
}

// The world checks on a hand-made database: bans, league sizes, squads and
// competitions cut short.
class SimChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(db.Open(dir_.str() + "checks.db"), SQLITE_OK);
        for (const char* t : {"personstatsleague", "personstatscup", "personstatscontinent", "personstatsinternational"})
            db.Execute(std::string("CREATE TABLE ") + t + " (id INTEGER PRIMARY KEY, started INTEGER, sub INTEGER, "
                                                          "currentban INTEGER)");
        for (const char* t : {"personstatsleague", "personstatscup", "personstatscontinent", "personstatsinternational"})
            db.Execute(std::string("INSERT INTO ") + t + " VALUES (1, 0, 0, 0), (2, 0, 0, 2)");
        db.Execute("CREATE TABLE competition (id INTEGER PRIMARY KEY, simulate INTEGER, level INTEGER, locale INTEGER,"
                   " competitiontype INTEGER, based INTEGER)");
        db.Execute("CREATE TABLE club (id INTEGER PRIMARY KEY, simulate INTEGER)");
        db.Execute("CREATE TABLE person (id INTEGER PRIMARY KEY, club INTEGER, classification INTEGER,"
                   " simulate INTEGER, squadno INTEGER, dislikedclub INTEGER DEFAULT 0)");
    }
    void TearDown() override { db.Close(); }
    testsupport::TempDir dir_;
};

TEST_F(SimChecks, AppearancesOfBannedPlayersAreCounted)
{
    WatchBannedPlayers();
    WatchBannedPlayers(); // twice is harmless
    db.Execute("UPDATE personstatsleague SET started = started + 1"); // player 2 banned
    db.Execute("UPDATE personstatsleague SET started = started + 1, currentban = currentban + 3 WHERE id = 1");
    db.Execute("UPDATE personstatscup SET sub = sub + 1 WHERE id = 2");     // reads the league ban
    db.Execute("UPDATE personstatsleague SET currentban = 0");
    db.Execute("UPDATE personstatscup SET started = started + 1");          // no ban any more
    db.Execute("UPDATE personstatscontinent SET currentban = currentban - 1 WHERE id = 2"); // served
    db.Execute("UPDATE personstatsinternational SET started = started + 1 WHERE id = 2");
    EXPECT_EQ(TakeBannedAppearances(), 3);
    EXPECT_EQ(TakeBannedAppearances(), 0);
}

TEST_F(SimChecks, LeagueSizesSquadsAndCutShortCompetitions)
{
    dateGame = TDateTime::FromDate(2009, 7, 1);
    db.Execute("INSERT INTO competition VALUES (11, 1, 0, 0, 0, 1), (12, 1, 0, 0, 1, 1), (13, 1, 0, 0, 1, 1),"
               " (21, 1, 0, 0, 0, 2), (22, 1, 0, 0, 4, 2)");
    db.Execute("CREATE TABLE league11 (clubid INTEGER)");
    db.Execute("INSERT INTO league11 VALUES (1), (2), (3), (4)");
    db.Execute("CREATE TABLE league21 (clubid INTEGER)"); // its nation has a continuation
    db.Execute("INSERT INTO league21 VALUES (5), (6)");
    std::map<int, int> sizes = LeagueSizes();
    EXPECT_EQ(sizes, (std::map<int, int>{{11, 4}}));
    EXPECT_TRUE(LeagueSizeProblems(sizes).empty());
    db.Execute("DELETE FROM league11 WHERE clubid = 4");
    EXPECT_EQ(LeagueSizeProblems(sizes).size(), 1u);

    // 12: begun, its final dated behind; 13: begun, its final ahead; 506:
    // deleted with its final to play; 14: over and deleted.
    for (int id : {12, 13, 506, 14}) {
        db.Execute("CREATE TABLE fixtures" + std::to_string(id) +
                   " (id INTEGER, dateYY INTEGER, dateMM INTEGER, dateDD INTEGER, result INTEGER)");
        db.Execute("INSERT INTO fixtures" + std::to_string(id) + " VALUES (1, 2009, 5, 1, 1)");
    }
    db.Execute("INSERT INTO fixtures12 VALUES (2, 2009, 6, 30, 0)");
    db.Execute("INSERT INTO fixtures13 VALUES (2, 2009, 7, 1, 0)");
    db.Execute("INSERT INTO fixtures506 VALUES (2, 2009, 8, 1, 0)");
    const auto cut = CutShortProblems();
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[0].rfind("competition 12:", 0), 0u) << cut[0];
    EXPECT_EQ(cut[1].rfind("competition 506:", 0), 0u) << cut[1];

    // Club 1: 16 players and no manager; club 2: 18 and one; club 3 is
    // not simulated; two free agents.
    db.Execute("INSERT INTO club VALUES (1, 1), (2, 1), (3, 0)");
    for (int i = 0; i < 34; ++i)
        db.Execute("INSERT INTO person (club, classification, simulate, squadno) VALUES (?, 0, 1, 0)", i < 16 ? 1 : 2);
    db.Execute("INSERT INTO person (club, classification, simulate, squadno) VALUES (2, 2, 1, 0), (0, 0, 1, 0),"
               " (0, 0, 1, 0), (0, 2, 1, 0), (3, 0, 1, 0)");
    const TWorldFigures f = WorldFigures(18);
    EXPECT_EQ(f.smallestSquad, 16);
    EXPECT_EQ(f.clubsBelowMinimum, 1);
    EXPECT_EQ(f.clubsWithoutManager, 1);
    EXPECT_EQ(f.freeAgents, 2);
    EXPECT_EQ(SquadProblems(18).size(), 2u);
    // Club 1 sacked its manager: it is looking for the next one.
    db.Execute("UPDATE person SET dislikedclub = 1 WHERE club = 0 AND classification = 2");
    EXPECT_EQ(WorldFigures(18).clubsAfterSacking, 1);
    EXPECT_EQ(SquadProblems(18).size(), 1u);
}

} // namespace

namespace {

TEST_F(SimSeason, ItsDataCopyStaysInsideOutAndAKilledRunsCopyIsRemoved)
{
    namespace fs = std::filesystem;
    const fs::path out = dir_.path() / "out";
    // Left by a run that was killed (no such process), and by one still running (this one).
    const fs::path stale = out / "torvalo-sim-data-4190000-abc123";
    const fs::path live = out / ("torvalo-sim-data-" + std::to_string(getpid()) + "-abc123");
    const fs::path other = out / "torvalo-sim-data-notes";
    for (const fs::path& p : {stale, live, other}) fs::create_directories(p / "Database");

    TSimOptions o = options(out.string(), "");
    o.check = false;
    o.until = TDateTime::FromDate(2008, 6, 3);
    std::ostringstream log, err;
    ASSERT_EQ(RunSim(o, log, err), kSimOk) << err.str();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(other));
    // The run's own copy went with it.
    int copies = 0;
    for (const auto& e : fs::directory_iterator(out))
        if (e.path().filename().string().rfind("torvalo-sim-data-", 0) == 0) ++copies;
    EXPECT_EQ(copies, 2);
}

} // namespace

namespace {

struct AgesLine {
    int year = 0, month = 0, day = 0, clubPlayers = 0, persons = 0, generated = 0, retired = 0;
    double mean = 0, under21 = 0, over33 = 0;
};

// The "Ages" lines the checks print, in order.
std::vector<AgesLine> agesLines(const std::string& out)
{
    std::vector<AgesLine> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        AgesLine a;
        if (std::sscanf(line.c_str(),
                        "Ages %d-%d-%d: club players %d, mean age %lf, under 21 %lf %%, 33 and over %lf %%; persons %d "
                        "(generated %d, retired %d",
                        &a.year, &a.month, &a.day, &a.clubPlayers, &a.mean, &a.under21, &a.over33, &a.persons,
                        &a.generated, &a.retired) == 10)
            lines.push_back(a);
    }
    return lines;
}

// Over several seasons the test world keeps real football's ages: young
// players come through every year while the veterans play on a few years
// and leave, and as many persons come as go.
TEST_F(SimSeason, TheWorldStaysYoungOverSeveralSeasons)
{
    TSimOptions o = options(dir_.str() + "y", "");
    o.until = TDateTime::FromDate(2013, 7, 1);
    std::ostringstream out, err;
    ASSERT_NE(RunSim(o, out, err), kSimFailed) << err.str();
    const std::vector<AgesLine> lines = agesLines(out.str());
    ASSERT_GE(lines.size(), 5u * 4u) << out.str();
    const int startPersons = lines.front().persons;
    int generated = 0, retired = 0;
    for (const AgesLine& a : lines) {
        SCOPED_TRACE(std::to_string(a.year) + "-" + std::to_string(a.month) + "-" + std::to_string(a.day));
        // About 25: the small world's squads (18 to 22) are topped up with
        // youngsters when the career is made, and its contracts all end on
        // 30 June, so each year's youngsters arrive together.
        EXPECT_GE(a.mean, 24.0);
        EXPECT_LE(a.mean, 28.0);
        EXPECT_GE(a.under21, 10.0);
        EXPECT_LE(a.over33, 12.0);
        // Veterans are still seen: careers do not all end at one age.
        EXPECT_GE(a.over33, 3.0);
        EXPECT_LE(std::abs(a.persons - startPersons), startPersons / 10);
        // The seasons since the first yearly pass that carried out retirements.
        if (a.month == 7 && a.year >= 2011) {
            generated += a.generated;
            retired += a.retired;
        }
    }
    EXPECT_GT(retired, 0);
    EXPECT_LE(std::abs(generated - retired), std::max(generated, retired) / 10) << generated << " / " << retired;
}

} // namespace
