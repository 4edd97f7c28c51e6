// Every competition of the small test world generated in the order of the
// season start passes, then the clash repair: the schedules hold together.
#include "app/applog.h"
#include "app/program_constants.h"
#include "app/volumes.h"
#include "game/season/fixture_repair.h"
#include "game/season/league_fixtures.h"
#include "game/season/season_start.h"
#include "support/test_support.h"
#include "season_test_support.h"

#include <map>
#include <set>

using namespace seasontest;

TEST_F(SeasonTest, TestWorldSeasonHoldsTogether)
{
    useTestWorld();
    exec("PRAGMA synchronous = OFF"); // a throw-away copy
    exec("UPDATE competition SET simulate = 1");
    // Entrant counts as the promotion places give them.
    world_.entrants = {{13, 4}, {14, 16}, {15, 16}, {22, 3}, {23, 3}, {25, 3}, {27, 12}, {29, 3},
                       {31, 8}, {32, 6},  {33, 4},  {34, 4}, {53, 4}, {54, 2}};
    seams_.runOnce.insert(34);

    SelectCompetitionsAll(1);
    TCompetition::m_SortBy = 3;
    TCompetition::list.Sort(true);
    const auto comps = TCompetition::list.Items();
    std::map<int, int> startYears;
    for (const auto& c : comps) startYears[c->m_Id] = c->m_StartYear;
    for (const auto& c : comps) {
        SelectCompetitionsAll(1); // the passes reload before each run
        CreateFixtures(*c);
    }
    EXPECT_LT(RepairClubCupClashes(nullptr), 10);
    EXPECT_EQ(CheckFullClubCupClashes(nullptr), 0);

    for (const auto& c : comps) {
        SCOPED_TRACE(c->m_Name);
        const int years = c->m_Duration + c->m_Break == 24 ? 2 : 1;
        const int stored = count("SELECT startyear FROM competition WHERE id = " + std::to_string(c->m_Id));
        if (c->m_CompetitionType == 4) // a continuation starts after the league before it
            EXPECT_EQ(stored, c->m_StartYear);
        else
            EXPECT_EQ(stored, c->m_Id == 34 ? years : startYears[c->m_Id] + years);
        std::set<int> ids;
        for (const auto& r : fixtures(c->m_Id)) {
            EXPECT_TRUE(ids.insert(r.id).second);
            EXPECT_TRUE(r.m >= 1 && r.m <= 12 && r.d >= 1 && r.d <= 31);
        }
    }

    // The English league: 8 clubs twice over, clear of England's and the
    // open European and world dates, and of its December break.
    const auto league = fixtures(11);
    EXPECT_EQ(league.size(), 56u);
    std::vector<int> international;
    for (int comp : {51, 53, 54})
        for (const auto& r : fixtures(comp))
            if (r.home == 1 || r.away == 1 || r.home < 0 || r.away < 0) international.push_back(r.day());
    EXPECT_FALSE(international.empty());
    for (const auto& r : league) {
        EXPECT_TRUE(r.weekday() == 6 || r.weekday() == 3);
        EXPECT_FALSE(r.m == 12 && r.d >= 15 && r.d <= 29);
        for (int day : international) EXPECT_GE(std::abs(r.day() - day), 3) << r.y << "-" << r.m << "-" << r.d;
    }
    // The national cup drew all 16 clubs of both divisions into round 1.
    std::set<int> cupClubs;
    for (const auto& r : fixtures(14))
        if (r.round == 1) {
            cupClubs.insert(r.home);
            cupClubs.insert(r.away);
        }
    EXPECT_EQ(cupClubs.size(), 16u);
    EXPECT_GT(*cupClubs.begin(), 0);
    // Europe's qualifiers were drawn now: its four nations with table rows.
    EXPECT_EQ(leagueRows(51).size(), 4u);
    EXPECT_EQ(fixtures(51).size(), 12u);
    // The run-once cup drew the four clubs entered for it.
    std::set<int> jubilee;
    for (const auto& r : fixtures(34))
        if (r.round == 1) {
            jubilee.insert(r.home);
            jubilee.insert(r.away);
        }
    EXPECT_EQ(jubilee, (std::set<int>{9, 10, 23, 24}));
}

// Debug mode's copy on the first of a month is made of the user's career
// only: a career still being made, or the quick match's file, would show up
// among his careers under its month's name.
TEST_F(SeasonTest, TheMonthlyDebugCopyIsMadeOfTheUsersCareerOnly)
{
    useTestWorld();
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Save");
    const std::string savedLoc = gSaveLoc, savedGame = dbGame;
    const int savedDebug = gDebugMode;
    gSaveLoc = dir.str();
    gDebugMode = 1;
    dateGame.Set_DateTimeSerial(CSTARTYEAR + 1, CSTARTMONTH, CSTARTDAY, 12, 0, 0);
    auto copies = [&] {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path() / "Save"))
            names.push_back(e.path().filename().string());
        return names;
    };
    for (const char* name : {kNewCareerFile, kQuickMatchFile}) {
        dbGame = name;
        SetUpNationals();
        EXPECT_TRUE(copies().empty()) << name;
    }
    dbGame = "MyCareer";
    SetUpNationals();
    EXPECT_EQ(copies(), std::vector<std::string>{"MyCareer" + dateGame.mGet_String("MMM") + ".db"});
    gSaveLoc = savedLoc;
    dbGame = savedGame;
    gDebugMode = savedDebug;
}
