#pragma once
// A career made from the small test world (copied into a temporary folder,
// with the career tables added): every club, nation and person simulated,
// the world services installed, the program-wide lists empty, the game's
// generator seeded and no user.
#include "app/globals.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/ports.h"
#include "game/model/club.h"
#include "game/model/competition.h"
#include "game/model/fixture.h"
#include "game/model/person.h"
#include "game/world/world_services.h"
#include "support/world_db.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

class TestWorldCareer : public ::testing::Test {
protected:
    void SetUp() override
    {
        world_ = testsupport::WorldDb::TestWorldCopy();
        exec("UPDATE competition SET simulate = 1; UPDATE nation SET simulate = 1; UPDATE club SET simulate = 1; "
             "UPDATE person SET simulate = 1;");
        InstallWorldServices();
        dropLists();
        SeedRnd(11);
        PlayerId = 0;
        PlayerClubId = 0;
        dateGame.Set_DateSerial(2008, 6, 1);
    }
    void TearDown() override
    {
        dropLists();
        PlayerId = 0;
        PlayerClubId = 0;
        SetWorld(nullptr);
        world_.reset();
    }
    static void dropLists()
    {
        TClub::list.Drop();
        TPerson::list.Drop();
        TFixture::list.Drop();
        TCompetition::list.Drop();
    }

    void exec(const std::string& sql) { world_->exec(sql); }
    // The first column of the first row; -1 when there is none.
    int value(const std::string& sql)
    {
        TStatement st = db.Prepare(sql);
        return st.Ok() && st.Next() ? st.Int(0) : -1;
    }
    std::string text(const std::string& sql)
    {
        TStatement st = db.Prepare(sql);
        return st.Ok() && st.Next() ? st.Text(0) : std::string("<none>");
    }
    // The first column of every row.
    std::vector<int> ids(const std::string& sql)
    {
        std::vector<int> out;
        TStatement st = db.Prepare(sql);
        while (st.Ok() && st.Next()) out.push_back(st.Int(0));
        return out;
    }
    static std::vector<int> idsOf(const TClassList<TPerson>& list)
    {
        std::vector<int> out;
        for (const auto& p : list) out.push_back(p->m_Id);
        return out;
    }
    static std::vector<int> idsOf(const TClassList<TClub>& list)
    {
        std::vector<int> out;
        for (const auto& c : list) out.push_back(c->m_Id);
        return out;
    }
    static std::set<int> asSet(const std::vector<int>& v) { return {v.begin(), v.end()}; }

    std::unique_ptr<testsupport::WorldDb> world_;
};
