#pragma once
// A copy of the small test world ready for match days: every person
// simulated with his per-person rows, the quick-result table built.
#include "game/model/club.h"
#include "game/model/person.h"
#include "game/season/match_day_tables.h"
#include "game/season/quick_result.h"
#include "game/world/person_tables.h"
#include "game/world/world_services.h"
#include "season_test_support.h"

namespace seasontest {

class MatchWorldTest : public SeasonTest {
protected:
    void SetUp() override
    {
        SeasonTest::SetUp();
        freshWorld();
    }
    void TearDown() override
    {
        gOnlyCheckFixtures = 0;
        PlayerId = 0;
        PlayerClubId = 0;
        SetWorld(nullptr);
        TClub::list.Drop();
        TPerson::list.Drop();
        SeasonTest::TearDown();
    }
    // Starts again on a fresh copy (for runs that must begin alike).
    // (The calls are qualified: the virtual SetUp of a derived test must
    // not run again.)
    void freshWorld()
    {
        SeasonTest::TearDown();
        db_.reset();
        db_ = testsupport::WorldDb::TestWorldCopy();
        SeasonTest::SetUp();
        prepare();
    }
    void prepare()
    {
        gOnlyCheckFixtures = 0;
        exec("UPDATE person SET simulate = 1, modified = 0");
        exec("UPDATE club SET simulate = 1");
        exec("UPDATE competition SET simulate = 1");
        CreatePersonDataAll();
        SetUpTempPersonTableForQuickResult();
        SetUpTempPersonTableForQuickSelect();
        TPersonMatchStats::SetUpStatLists();
    }
    int value(const std::string& table, const std::string& column, int id)
    {
        return count("SELECT " + column + " FROM " + table + " WHERE id = " + std::to_string(id));
    }
};

} // namespace seasontest
