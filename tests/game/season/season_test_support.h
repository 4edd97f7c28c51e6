#pragma once
// A small career database for the fixture generation tests (the world
// schema and career tables, rows added by each test) with the world
// services, entrant counts and promotion places of the test's choosing,
// the game's generator seeded and the program-wide lists empty.
#include "app/globals.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/model/competition.h"
#include "game/model/fixture.h"
#include "game/model/league.h"
#include "game/model/nation.h"
#include "game/model/news_item.h"
#include "game/model/promotion_place.h"
#include "game/season/fixture_dates.h"
#include "game/ports.h"
#include "game/season/run_once.h"
#include "game/world/competition_selections.h"
#include "game/worldcore/competition_tables.h"
#include "game/world/world_services.h"
#include "support/world_db.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace seasontest {

// The places leading to a competition, as the promotion-place loaders give them.
inline void loadPlacesTo(int compId)
{
    TPromotionPlace::list.Clear();
    TPromotionPlace::list.Make();
    TStatement st = db.Prepare("SELECT id, parentid, place, promotiontoid FROM promotionplaces WHERE promotiontoid = ?",
                               compId);
    while (st.Next()) TPromotionPlace::Create(st.Int(0), st.Int(1), st.Int(2), st.Int(3), 1);
}

class FakeWorld : public TWorldServices {
public:
    std::map<int, int> entrants;
    int GetNoofTeamsInRound(int compId, int keepList) override
    {
        if (keepList) loadPlacesTo(compId);
        auto it = entrants.find(compId);
        return it == entrants.end() ? 0 : it->second;
    }
};

// The run-once list as the settings file would fill it, and the progress
// display's percents as the day loop's host sees them.
class FakeSeams : public TDayLoopHost {
public:
    struct RunOnce {
        void insert(int compId) { listRunOnceComps.push_back(std::to_string(compId)); }
    } runOnce;
    std::vector<int> progress;
    void SetProgressBar(int percent, const std::string&) override { progress.push_back(percent); }
};

struct Row {
    int id, y, m, d, round, group, matchtype, leg, home, away, result;
    TDateTime date() const { return TDateTime::FromDate(y, m, d); }
    int day() const { return TDateTime::Conv_Date2Julian(date()); }
    int weekday() const { return TDateTime::WeekDay(date()); }
};

// The competition row's columns, with the defaults of a yearly national league.
struct CompRow {
    int id = 0;
    std::string name = "Comp";
    int locale = 0, level = 0, based = 1, type = 0;
    int startyear = 2008, startmonth = 8, startweek = 2, duration = 9, brk = 3;
    int primary = 6, secondary = 3, groups = 1, rounds = 2, legs = 0, region = 0;
    int midmonth = 0, midweek = 0, midduration = 0, status = 1, simulate = 1;
};

class SeasonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetWorld(&world_);
        listRunOnceComps.clear();
        SetDayLoopHost(&seams_);
        dropLists();
        SeedRnd(20080601);
        dateGame.Set_DateTimeSerial(CSTARTYEAR, CSTARTMONTH, CSTARTDAY, 12, 0, 0);
        PlayerClubId = 0;
        TNewsItem::SetUpNewsDatabase();
    }
    void TearDown() override
    {
        dropLists();
        SetDayLoopHost(nullptr);
        listRunOnceComps.clear();
        SetWorld(nullptr);
        PlayerClubId = 0;
    }
    static void dropLists()
    {
        TFixture::list.Drop();
        TLeague::list.Drop();
        TCompetition::list.Drop();
        TNation::list.Drop();
        TPromotionPlace::list.Drop();
    }

    // Starts again on an empty database (for loops over cases).
    void freshDb()
    {
        TearDown();
        db_.reset();
        db_ = std::make_unique<testsupport::WorldDb>();
        SetUp();
    }
    // Starts again on a copy of the built test world.
    void useTestWorld()
    {
        TearDown();
        db_.reset();
        db_ = testsupport::WorldDb::TestWorldCopy();
        SetUp();
    }
    void exec(const std::string& sql) { db_->exec(sql); }
    int count(const std::string& sql)
    {
        TStatement st = db.Prepare(sql);
        return st.Ok() && st.Next() ? st.Int(0) : -1;
    }

    // Inserts the competition row and returns the competition as the
    // season loop holds it (in TCompetition::list, match day 99 read as 6).
    TCompetition::Ptr addCompetition(const CompRow& c)
    {
        db_->insert("competition",
                    {{"id", c.id}, {"name", c.name}, {"tla", "TLA"}, {"locale", c.locale}, {"level", c.level},
                     {"based", c.based}, {"competitiontype", c.type}, {"startyear", c.startyear},
                     {"startmonth", c.startmonth}, {"startweek", c.startweek}, {"duration", c.duration},
                     {"break", c.brk}, {"primarymatchday", c.primary}, {"secondarymatchday", c.secondary},
                     {"groups", c.groups}, {"rounds", c.rounds}, {"nooflegs", c.legs}, {"region", c.region},
                     {"midbreakmonth", c.midmonth}, {"midbreakweek", c.midweek},
                     {"midbreakduration", c.midduration}, {"status", c.status}, {"simulate", c.simulate}});
        return reloadCompetition(c.id);
    }
    // Reloads the simulated competitions and returns one of them.
    TCompetition::Ptr reloadCompetition(int id)
    {
        SelectCompetitionsAll(0);
        for (const auto& c : TCompetition::list)
            if (c->m_Id == id) return c;
        return nullptr;
    }
    void addNation(int id, int continent, int strength)
    {
        db_->insert("nation", {{"id", id}, {"name", "Nation " + std::to_string(id)}, {"continent", continent},
                               {"strength", strength}});
    }
    void addClub(int id, int nation, int division, int strength, int continental = 0)
    {
        db_->insert("club", {{"id", id}, {"name", "Club " + std::to_string(id)}, {"nation", nation},
                             {"strength", strength}, {"division", division},
                             {"continentalcompetition1", continental}});
    }
    // Clubs first..first+n-1 of a division.
    void addClubs(int first, int n, int nation, int division)
    {
        for (int i = 0; i < n; ++i) addClub(first + i, nation, division, 90 - i);
    }
    void addPlace(int id, int parent, int place, int to)
    {
        db_->insert("promotionplaces", {{"id", id}, {"parentid", parent}, {"place", place}, {"promotiontoid", to}});
    }
    void addFixture(int comp, int id, int y, int m, int d, int home, int away, int round = 1, int leg = 0,
                    int result = 0)
    {
        TStatement st = db.Prepare("INSERT INTO fixtures" + std::to_string(comp) +
                                       " VALUES (?, ?, ?, ?, ?, 0, 1, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0)",
                                   id, y, m, d, round, leg, home, away, result);
        ASSERT_EQ(st.Run(), SQLITE_OK) << db.LastError();
    }
    std::vector<Row> fixtures(int comp)
    {
        std::vector<Row> rows;
        TStatement st = db.Prepare("SELECT id, dateYY, dateMM, dateDD, round, groupno, matchtype, leg, hometeam, "
                                   "awayteam, result FROM fixtures" + std::to_string(comp) + " ORDER BY id");
        while (st.Ok() && st.Next())
            rows.push_back({st.Int(0), st.Int(1), st.Int(2), st.Int(3), st.Int(4), st.Int(5), st.Int(6), st.Int(7),
                            st.Int(8), st.Int(9), st.Int(10)});
        return rows;
    }
    Row fixture(int comp, int id)
    {
        for (const auto& r : fixtures(comp))
            if (r.id == id) return r;
        return {};
    }
    // league<comp> rows as (team, group).
    std::map<int, int> leagueRows(int comp)
    {
        std::map<int, int> rows;
        TStatement st = db.Prepare("SELECT clubid, groupno FROM league" + std::to_string(comp));
        while (st.Ok() && st.Next()) rows[st.Int(0)] = st.Int(1);
        return rows;
    }

    std::unique_ptr<testsupport::WorldDb> db_ = std::make_unique<testsupport::WorldDb>();
    FakeWorld world_;
    FakeSeams seams_;
};

} // namespace seasontest
