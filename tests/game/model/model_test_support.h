/*
 * Surrounds the model with a small, repeatable world. The ModelTest constructor empties the shared
 * lists, resets the globals and registers its TestWorld and TestUi as the ports through which the
 * model reaches the world and the screens; the destructor unregisters them. A test fills the
 * database with the add methods before it calls the model, TestWorld answers from those rows, and
 * TestUi records what would have been shown. TestMatch is not registered here: a test that needs a
 * running match passes its own to SetMatch, and the destructor clears that as well.
 */
#pragma once
// Shared set-up of the data model's tests: a fresh test world database, empty
// class lists, a seeded generator, default program state, and stand-ins for
// the world-access services and the screens that the model calls.
#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/model/competition.h"
#include "game/model/continent.h"
#include "game/model/fixture.h"
#include "game/model/league.h"
#include "game/ports.h"
#include "game/model/nation.h"
#include "game/model/person.h"
#include "game/model/promotion_place.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/db_names.h"
#include "game/worldcore/row_reader.h"
#include "support/world_db.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace modeltest {

// World access answered straight from the test database.
struct TestWorld : TWorldPort {
    // Set by the test and handed back by GetNoofTeamsInRound, whatever competition or round is
    // asked for.
    int teamsInRound = 0;

    std::string GetClubNameFromId(int id, int shortName) override
    {
        // A negative id stands for a team not yet known: -3 gives the word for "Team" followed by
        // 3.
        if (id < 0) return GetLocaleText("Team") + " " + IntToText(-id);
        // A missing short name falls back to the full name.
        const std::string s = shortName ? GetDatabaseString("shortname", "club", id) : "";
        return s.empty() ? GetDatabaseString("name", "club", id) : s;
    }
    std::string GetStringFixtureWinner(int comp, int fixtureId, int level, int shortName) override
    {
        // A table name cannot be bound as a parameter, so it is joined into the text while the
        // fixture id is bound.
        TStatement st = db.Prepare("SELECT hometeam, awayteam, score1, score2, pens1, pens2, result FROM "
                                       + FixturesTableName(comp) + " WHERE id = ?",
                                   fixtureId);
        if (!st.Next()) return {};
        const char* table = level == 0 ? "club" : "nation";
        const char* column = shortName ? "shortname" : "name";
        const int home = st.Int(0), away = st.Int(1), s1 = st.Int(2), s2 = st.Int(3), p1 = st.Int(4),
                  p2 = st.Int(5);
        int winner = 0;
        // Zero means undecided. Only a fixture with a result has a winner, by goals first and then
        // by penalties: 1-1 with 3-4 gives the away side. Level on both counts stays undecided and
        // ends in the "A or B" text below.
        if (st.Int(6) >= 1) winner = s1 != s2 ? (s1 > s2 ? home : away) : p1 != p2 ? (p1 > p2 ? home : away) : 0;
        if (winner) return GetDatabaseString(column, table, winner);
        return GetDatabaseString(column, table, home) + " or " + GetDatabaseString(column, table, away);
    }
    int GetNextCompetitionId(int comp) override
    {
        // Places from 101 upwards link a competition to the one that follows it. Zero means that
        // there is no such link.
        TStatement st = db.Prepare("SELECT promotiontoid FROM promotionplaces WHERE parentid=? AND place>=101", comp);
        return st.Next() ? st.Int(0) : 0;
    }
    int GetPrevCompetitionId(int comp) override
    {
        TStatement st = db.Prepare("SELECT parentid FROM promotionplaces WHERE promotiontoid=? AND place>=101", comp);
        return st.Next() ? st.Int(0) : 0;
    }
    int GetPrevLeagueContinuationCompetitionId(int comp) override
    {
        int id = 0;
        // For whole numbers this is the same condition as in GetPrevCompetitionId, but here the
        // last matching row counts and there the first. The two agree as long as only one link
        // leads to the competition.
        TStatement st = db.Prepare("SELECT parentid FROM promotionplaces WHERE promotiontoid=? AND place>100", comp);
        while (st.Next()) id = st.Int(0);
        return id;
    }
    int GetTopDivisionByNationId(int nation) override
    {
        TStatement st = db.Prepare("SELECT id FROM competition WHERE level=0 AND locale=0 AND competitiontype=0 "
                                   "AND based=? AND status=1",
                                   nation);
        return st.Next() ? st.Int(0) : 0;
    }
    float GetLatitude(int club) override { return coordinate("latitude", club); }
    float GetLongitude(int club) override { return coordinate("longitude", club); }
    void SelectCompetitionsAll(int simulatedOnly) override
    {
        TCompetition::list.Clear();
        TStatement st(db, simulatedOnly ? "SELECT * FROM competition WHERE simulate = 1" : "SELECT * FROM competition");
        // The reader is tied to the statement and shows whichever row it stands on, so one reader
        // serves the whole loop.
        const TRowReader row(st);
        while (st.Next()) TCompetition::Create(TCompetition::FromRow(row));
    }
    // Loads the competition's whole fixture table and ignores the other filters. Without clear,
    // the rows are added to those already in the list.
    void SelectFixtures(int comp, int, int, int, int, int clear, int) override
    {
        if (clear) TFixture::list.Clear();
        TStatement st(db, "SELECT * FROM " + FixturesTableName(comp));
        const TRowReader row(st);
        while (st.Next()) TFixture::CreateFromRow(row, comp);
        // The sort key is a static of the class and stays at 9 after this call.
        TFixture::m_SortBy = 9;
        TFixture::list.Sort(true);
    }
    void SelectLeagueTable(int comp, int group, int clear) override
    {
        if (clear) TLeague::list.Clear();
        // One bound value fills both places of ?1, and a group below 1 selects all groups. The
        // word "for" is an SQL keyword and needs its brackets. Ties on points are split by goal
        // difference, then goals scored, wins and draws.
        TStatement st = db.Prepare("SELECT * FROM " + LeagueTableName(comp)
                                       + " WHERE (?1 < 1 OR groupno = ?1) ORDER BY points DESC, [for] - against DESC,"
                                         " [for] DESC, won DESC, drawn DESC",
                                   group);
        const TRowReader r(st);
        // Rows enter the list in query order, so the league list is already ranked and is not
        // sorted again here.
        while (st.Next())
            TLeague::Create(r.Int("clubid"), r.Int("played"), r.Int("won"), r.Int("drawn"), r.Int("lost"),
                            r.Int("for"), r.Int("against"), r.Int("points"));
    }
    int GetNoofTeamsInRound(int, int) override { return teamsInRound; }

private:
    float coordinate(const char* column, int club)
    {
        // Coordinates belong to the stadium, so the club's stadium id is looked up first.
        return GetDatabaseFloat(column, "stadium", GetDatabaseInt("stadium", "club", club));
    }
};

// What the model asked the screens to show.
struct TestUi : TScreensPort {
    // Entries made by one call share an index: screenMessages[i] goes with screenY[i], and news[i]
    // with newsValues[i].
    std::vector<std::string> messages, screenMessages, news;
    std::vector<int> screenY;
    std::vector<float> newsValues;
    void DoMessage(const std::string& key, const std::string&, const std::string& item, int) override
    {
        // Only the key and the item are kept, joined by a colon; a test compares against that
        // form.
        messages.push_back(key + ":" + item);
    }
    void ScreenMessage(const std::string& text, int, int, int, int y, int, int, int) override
    {
        screenMessages.push_back(text);
        screenY.push_back(y);
    }
    void AddNewsItem(const TNewsArgs& a) override
    {
        news.push_back(a.key);
        newsValues.push_back(a.value);
    }
};

// A match in progress, as far as the model asks about it.
struct TestMatch : TMatchPort {
    // The defaults describe an ordinary running match, so a test changes only what it is about.
    bool running = true, teamMode = false, quickMatch = false;
    int matchType = 0, competition = 0, ballStatus = 0, sounds = 0;
    TRatingWeights weights;
    bool Running() const override { return running; }
    bool TeamMode() const override { return teamMode; }
    bool QuickMatch() const override { return quickMatch; }
    int FixtureMatchType() const override { return matchType; }
    int FixtureCompetitionId() const override { return competition; }
    TRatingWeights RatingWeights() const override { return weights; }
    int BallPlayStatusWhenKicked() const override { return ballStatus; }
    void PlaySkillSound() override { ++sounds; }
};

// The work is done in the constructor, so a derived fixture finds everything ready in its own
// constructor and in SetUp.
class ModelTest : public ::testing::Test {
protected:
    ModelTest()
    {
        testsupport::loadTestTexts();
        // The lists are static and survive from one test to the next within a program run, so
        // entries of an earlier test have to go.
        TPerson::list.Drop();
        TNation::list.Drop();
        TContinent::list.Drop();
        TCompetition::list.Drop();
        TLeague::list.Drop();
        TFixture::list.Drop();
        TPromotionPlace::list.Drop();
        TCupClub::list.Drop();
        TPerson::m_SortBy = TPerson::m_SortSide = 0;
        TNation::m_SortBy = TCompetition::m_SortBy = TLeague::m_SortBy = TFixture::m_SortBy = 0;
        TLeague::m_Level = 0;
        PlayerId = PlayerClass = PlayerClubId = PlayerPrefPos = PlayerPrefSide = 0;
        // Date, clock and random seed start from the same values each time, which keeps results
        // that depend on them repeatable.
        dateGame.Set_DateTimeSerial(CSTARTYEAR, CSTARTMONTH, CSTARTDAY, 12, 0, 0);
        gMillisecs = 0;
        cSkillProgression = 0.001f;
        SeedRnd(7);
        // The ports are members of this fixture, already constructed when this body runs.
        SetWorld(&world);
        SetScreens(&ui);
    }
    ~ModelTest() override
    {
        // The registered objects die with the fixture, so the pointers are cleared before they
        // could dangle.
        SetWorld(nullptr);
        SetScreens(nullptr);
        SetMatch(nullptr);
    }

    // A club row with just what the tests read.
    void addClub(int id, const std::string& name, int strength, int nation = 1, int continental = 0)
    {
        // The short name equals the full name, so a test cannot tell from the result which of the
        // two was read. The casts give the database value the integer type it holds.
        w.insert("club", {{"id", (long long)id}, {"name", name}, {"shortname", name}, {"strength", (long long)strength},
                          {"nation", (long long)nation}, {"continentalcompetition1", (long long)continental}});
    }
    void addCompetition(int id, const std::string& name, int locale, int level, int based, int type, int status = 1,
                        int simulate = 1)
    {
        w.insert("competition", {{"id", (long long)id}, {"name", name}, {"locale", (long long)locale},
                                 {"level", (long long)level}, {"based", (long long)based},
                                 {"competitiontype", (long long)type}, {"groups", 0LL}, {"status", (long long)status},
                                 {"simulate", (long long)simulate}, {"startyear", 2008LL}, {"startmonth", 8LL},
                                 {"primarymatchday", 6LL}});
    }
    void addLeagueRow(int comp, int club, int played, int points, int goalsFor = 0, int against = 0)
    {
        // Wins, draws and losses are stored as 0 whatever the points say, so the order of a table
        // rests on points, goal difference and goals scored. Rows go into group 1.
        w.insert(LeagueTableName(comp), {{"clubid", (long long)club}, {"groupno", 1LL}, {"played", (long long)played},
                                         {"won", 0LL}, {"drawn", 0LL}, {"lost", 0LL}, {"for", (long long)goalsFor},
                                         {"against", (long long)against}, {"points", (long long)points}});
    }

    testsupport::WorldDb w;
    TestWorld world;
    TestUi ui;
};

} // namespace modeltest
