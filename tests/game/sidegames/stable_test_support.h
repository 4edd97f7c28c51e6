#pragma once
// The stable's tests: the casino's test career with a race day ready (the
// race data row, a new game day, a pool of horses and the user's own horse,
// fit and strong) and the stable screen's panels.
#include "app/locale.h"
#include "app/random.h"
#include "app/text_file.h"
#include "casino_test_support.h"
#include "game/life/horse.h"
#include "game/sidegames/race_engine.h"
#include "game/sidegames/stable_screen.h"

#include <string>
#include <vector>

namespace stabletest {

using casinotest::CasinoTest;

class StableTest : public CasinoTest {
protected:
    void SetUp() override
    {
        CasinoTest::SetUp();
        LoadLocaleFile(testsupport::dataDir() + "Languages/TVL4.blf");
        vek_ParsePanelFile(testsupport::sourceDir() + "/data/Skin/Panels/stable/stable.xml");
        vek_ParseScreenFile(testsupport::sourceDir() + "/data/Skin/Screens/stablescreen.xml");
        SetUpStableGlobals();
        InstallStable();
        db.Execute("CREATE TABLE racedata (id INTEGER UNIQUE NOT NULL PRIMARY KEY, raceno INTEGER, year INTEGER, "
                   "month INTEGER, day INTEGER)");
        db.Execute("INSERT INTO racedata VALUES(1, 1, 2008, 6, 1)");
        db.Execute("UPDATE gamedata SET stablesize = 2 WHERE id = 1");
        dateGame = TDateTime::FromDate(2008, 6, 1);
        dateRace = TDateTime::FromDate(2008, 5, 31);
        raceno = 1;
        std::vector<std::string> names;
        for (int i = 1; i <= 100; ++i) names.push_back("Runner " + std::to_string(i));
        ASSERT_TRUE(WriteTextLines(tmp_.str() + "horses.ini", names));
        SeedRnd(2008);
        THorse::SetUpHorseDatabase(tmp_.str() + "horses.ini");
        // The user's horse, fit and strong.
        db.Execute("UPDATE horse SET owned = 1, strength = 100, energy = 100 WHERE id = 1");
    }
    void TearDown() override
    {
        if (horseengine) horseengine->FreeEngine();
        horseengine.reset();
        THorse::list.Drop();
        ShellHooks() = TShellHooks();
        // The tool tips keep these buttons' addresses; the next test's casino
        // set-up must not reach the freed buttons through them.
        btn_StableHome = btn_StablePlay = nullptr;
        CasinoTest::TearDown();
    }
    int value(const std::string& sql)
    {
        TStatement st = db.Prepare(sql);
        return st.Next() ? st.Int(0) : -1;
    }
    std::vector<THorse::Ptr> runners() const
    {
        std::vector<THorse::Ptr> out;
        for (const auto& h : THorse::list)
            if (h->m_Racing) out.push_back(h);
        return out;
    }
    static int row(vek_TTable* table, int id) { return table->FindData(id); }

    testsupport::TempDir tmp_;
};

} // namespace stabletest
