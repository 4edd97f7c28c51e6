/*
 * Lets a test lay down its own competitions, fixtures, clubs and nations and then run world code
 * on them. The add helpers write through world_ or the global db, and the service object answers
 * club names from that same database. The lists are static and outlive a test, so they are dropped
 * both before and after it.
 */
#pragma once
// A small career database for the world tests (the upgraded world schema and
// the career tables, in memory) with the world services installed and the
// program-wide lists empty.
#include "app/sqliter.h"
#include "game/model/competition.h"
#include "game/model/fixture.h"
#include "game/model/league.h"
#include "game/model/nation.h"
#include "game/world/world_services.h"
#include "support/world_db.h"

#include <gtest/gtest.h>

#include <string>

// Club names as the club selection gives them (built elsewhere in the world
// layer): the short name when asked for and present, else the name.
class TestWorldServices : public TWorldServices {
public:
    std::string GetClubNameFromId(int id, int shortName) override
    {
        TStatement st = db.Prepare("SELECT name, shortname FROM club WHERE id = ?", id);
        // An id without a row gives an empty name and no error.
        if (!st.Next()) return "";
        return shortName && !st.Text(1).empty() ? st.Text(1) : st.Text(0);
    }
};

class WorldDbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Hands out a pointer to a member, so it must be taken back before the fixture is
        // destroyed.
        SetWorld(&services_);
        dropLists();
    }
    void TearDown() override
    {
        dropLists();
        // services_ dies with the fixture soon after this; a pointer left in place would dangle
        // into the next test.
        SetWorld(nullptr);
    }
    static void dropLists()
    {
        TFixture::list.Drop();
        TLeague::list.Drop();
        TCompetition::list.Drop();
        TNation::list.Drop();
    }

    void exec(const std::string& sql) { world_.exec(sql); }
    // Returns -1 when the statement does not prepare or has no row, which keeps a broken query
    // apart from a true count of 0.
    int count(const std::string& sql)
    {
        TStatement st = db.Prepare(sql);
        return st.Ok() && st.Next() ? st.Int(0) : -1;
    }
    // One competition row; columns not named are 0.
    void addCompetition(int id, const std::string& name, int locale, int level, int based, int type,
                        int status = 1, int groups = 0, int simulate = 1)
    {
        // The calendar is the same for each competition, starting in August 2008; a test that
        // needs other dates must change the row afterwards.
        world_.insert("competition", {{"id", id}, {"name", name}, {"tla", "TLA"}, {"locale", locale},
                                      {"level", level}, {"based", based}, {"competitiontype", type},
                                      {"startyear", 2008}, {"startmonth", 8}, {"startweek", 1},
                                      {"duration", 9}, {"break", 0}, {"primarymatchday", 6},
                                      {"secondarymatchday", 3}, {"groups", groups}, {"rounds", 2},
                                      {"nooflegs", 0}, {"region", 0}, {"midbreakmonth", 0},
                                      {"midbreakweek", 0}, {"midbreakduration", 0}, {"status", status},
                                      {"simulate", simulate}});
    }
    // One fixture row of fixtures<comp>.
    void addFixture(int comp, int id, int y, int m, int d, int round, int group, int matchtype, int leg,
                    int home, int away, int result = 0, int resulttype = 0, int s1 = 0, int s2 = 0,
                    int p1 = 0, int p2 = 0)
    {
        // A table name cannot be bound, so the number is joined to the text, and the table must
        // already exist. The 16 bound values and three zeros go in by position, so their order is
        // that of the table's columns.
        TStatement st = db.Prepare("INSERT INTO fixtures" + std::to_string(comp) +
                                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0)",
                                   id, y, m, d, round, group, matchtype, leg, home, away, result, resulttype,
                                   s1, s2, p1, p2);
        // A failed ASSERT leaves only this helper; the test is marked as failed but carries on.
        ASSERT_EQ(st.Run(), SQLITE_OK) << db.LastError();
    }
    void addClub(int id, const std::string& name, const std::string& shortName, int nation)
    {
        world_.insert("club", {{"id", id}, {"name", name}, {"shortname", shortName}, {"nation", nation}});
    }
    void addNation(int id, const std::string& name, const std::string& shortName, int continent)
    {
        world_.insert("nation", {{"id", id}, {"name", name}, {"shortname", shortName}, {"continent", continent}});
    }

    testsupport::WorldDb world_;
    TestWorldServices services_;
};
