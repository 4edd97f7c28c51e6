#pragma once
// The life screens on the small career database of the life rules' tests,
// with the game's own layouts and texts loaded on the null backend, the
// screens' gadgets looked up and their dispatcher rows added.
#include "game/life/life_fixture.h"
#include "game/model/currency.h"
#include "app/program_constants.h"
#include "game/screens/finance_screen.h"
#include "game/screens/gadget_helpers.h"
#include "game/screens/relations_screen.h"
#include "game/shell/dispatcher.h"
#include "game/shell/shell_gadgets.h"
#include "gui/gui_test_support.h"
#include "gui/toolkit.h"

#include <string>
#include <vector>

class LifeScreenTest : public LifeTest {
protected:
    void SetUp() override
    {
        LifeTest::SetUp();
        ASSERT_TRUE(guitest::LoadGameLayouts());
        MakeWindowHomeGlobals();
        SetUpFinancesGlobals();
        SetUpRelationsGlobals();
        ClearDispatchTable();
        AddFinanceDispatchRows();
        AddRelationsDispatchRows();
        OpCurrency = "GBP";
    }
    void TearDown() override
    {
        ClearDispatchTable();
        vek_GUI::Reset();
        LifeTest::TearDown();
    }
    static void dispatch() { CheckInput(nullptr); }
    static std::string money(long long amount) { return TCurrency::GetString("GBP", amount); }
    static std::vector<std::string> row(vek_TTable* table, int r) { return table->GetAllText(r); }
    void setCash(int cash) { db.Execute("UPDATE finances SET cash = ? WHERE id = ?", cash, kUser); }
    void setOwned(int item, int owned) { db.Execute("UPDATE shopitems SET owned = ? WHERE id = ?", owned, item); }
    int owned(int item) { return count("SELECT owned FROM shopitems WHERE id = " + std::to_string(item)); }
};
