#pragma once
// A small career database for the world tests: the world schema from its
// source, with the columns the converter adds, opened as the program's `db`.
#include "app/sqliter.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <string>

class WorldDbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(db.Open(dir_.str() + "career.db", 1), SQLITE_OK);
        const std::string schema = testsupport::readFile(testsupport::sourceDir() + "/data/Database/Sources/schema.sql");
        ASSERT_FALSE(schema.empty());
        ASSERT_EQ(sqlite3_exec(db.Handle(), schema.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        for (const char* t : {"nation", "club", "competition"})
            exec(std::string("ALTER TABLE ") + t + " ADD COLUMN simulate INTEGER DEFAULT 1");
    }
    void TearDown() override { db.Close(); }

    // Runs statements that must work.
    void exec(const std::string& sql)
    {
        char* err = nullptr;
        const int rc = sqlite3_exec(db.Handle(), sql.c_str(), nullptr, nullptr, &err);
        ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << (err ? err : "");
        sqlite3_free(err);
    }
    int count(const std::string& sql)
    {
        TStatement st = db.Prepare(sql);
        return st.Ok() && st.Next() ? st.Int(0) : -1;
    }
    // One competition row; columns not named are 0.
    void addCompetition(int id, const std::string& name, int locale, int level, int based, int type,
                        int status = 1, int groups = 0, int simulate = 1)
    {
        TStatement st = db.Prepare(
            "INSERT INTO competition (id, name, tla, locale, level, based, competitiontype, startyear,"
            " startmonth, startweek, duration, break, primarymatchday, secondarymatchday, groups, rounds,"
            " nooflegs, region, midbreakmonth, midbreakweek, midbreakduration, status, simulate)"
            " VALUES (?, ?, 'TLA', ?, ?, ?, ?, 2008, 8, 1, 9, 0, 6, 3, ?, 2, 0, 0, 0, 0, 0, ?, ?)",
            id, name, locale, level, based, type, groups, status, simulate);
        ASSERT_EQ(st.Run(), SQLITE_OK);
    }
    // One fixture row of fixtures<comp>.
    void addFixture(int comp, int id, int y, int m, int d, int round, int group, int matchtype, int leg,
                    int home, int away, int result = 0, int resulttype = 0, int s1 = 0, int s2 = 0,
                    int p1 = 0, int p2 = 0)
    {
        TStatement st = db.Prepare("INSERT INTO fixtures" + std::to_string(comp) +
                                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0)",
                                   id, y, m, d, round, group, matchtype, leg, home, away, result, resulttype,
                                   s1, s2, p1, p2);
        ASSERT_EQ(st.Run(), SQLITE_OK);
    }

    testsupport::TempDir dir_;
};
