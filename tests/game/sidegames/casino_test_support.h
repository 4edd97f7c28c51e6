/*
 * Gives a casino test a ready state built around one user id: SetUp loads the panels, builds the
 * screens, inserts the user's rows and registers the recording UI, and TearDown takes the shared
 * state down again. Game code and fixture meet in globals such as db and PlayerId, so the cash and
 * health helpers read and write through db and belong between those two calls. A test sets a
 * value, runs casino code, then checks the database or the recorded message keys.
 */
#pragma once
// The casino's tests: a small career database with the user's cash, free
// time and gambling meter, the casino's panels on the null backend, and a
// career UI that records the messages shown.
#include "app/globals.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "game/model/user_cash.h"
#include "game/model/currency.h"
#include "game/model/screen_message.h"
#include "game/ports.h"
#include "game/shell/colours.h"
#include "game/shell/shell_career_ui.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/sidegames/blackjack.h"
#include "game/sidegames/casino.h"
#include "game/shell/shell_test_support.h"
#include "gui/toolkit.h"
#include "platform/platform.h"
#include "support/test_support.h"
#include "support/world_db.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace casinotest {

// Records the keys of the messages shown; message boxes answer Yes.
class RecordingUi : public TShellCareerUi {
public:
    std::vector<std::string> shown;
    void DoMessage(const std::string& key, const std::string&, const std::string&, int) override
    {
        shown.push_back(key);
    }
    int Message(const std::string& key, const std::string&, const std::string&, int) override
    {
        shown.push_back(key);
        return 1;
    }
};

class CasinoTest : public ::testing::Test {
protected:
    // The finances row, the person rows and PlayerId all take this id, and the helpers filter on
    // it, so they address the same user.
    static constexpr int kUser = 7;

    void SetUp() override
    {
        shelltest::LoadShellPanels();
        vek_ParsePanelFile(testsupport::sourceDir() + "/data/Skin/Panels/casino/casino.xml");
        // The panels must be parsed before this loop, which fetches them by name to put on each
        // screen.
        for (const char* name : {"casinoscreen", "blackjackscreen", "roulettescreen", "slotmachinescreen"}) {
            vek_TScreen* screen = vek_CreateScreen(name, "career");
            screen->AddPanel(vek_GetPanel("titlepanel"));
            screen->AddPanel(vek_GetPanel("casinonavpanel"));
        }
        MakeDrawGlobals();
        MakeWindowHomeGlobals();
        SetUpBlackJackGlobals();
        SetUpCasinoGlobals();
        InstallCasino();
        world = std::make_unique<testsupport::WorldDb>();
        world->exec("CREATE TABLE achievements (id INTEGER PRIMARY KEY, description TEXT, type INTEGER, "
                    "awarded INTEGER)");
        world->insert("finances", {{"id", static_cast<long long>(kUser)}, {"cash", 100000LL}});
        world->addPersonRows(kUser);
        PlayerId = kUser;
        OpCurrency = "GBP";
        SetScreens(&ui);
        TScreenMessage::Clear();
        SetUpBetAmounts();
    }
    void TearDown() override
    {
        // The registered pointer refers to the ui member, which dies with the fixture, so it is
        // cleared here.
        SetScreens(nullptr);
        world.reset();
        PlayerId = 0;
        ClearImageButtonRegistry();
        vek_GUI::Reset();
        vek_ResetEvents();
    }
    static void setCash(int cash) { db.Execute("UPDATE finances SET cash = ? WHERE id = ?", cash, kUser); }
    static void setHealth(const char* column, double value)
    {
        // SQL cannot bind a column name as a parameter, so it is joined into the text, while the
        // value and id are bound.
        db.Execute(std::string("UPDATE personhealth SET ") + column + " = ? WHERE id = ?", value, kUser);
    }
    static int cash() { return GetCash(); }
    static double health(const char* column)
    {
        TStatement st = db.Prepare(std::string("SELECT ") + column + " FROM personhealth WHERE id = ?", kUser);
        // -1 means that no row was found for the user.
        return st.Next() ? st.Double(0) : -1;
    }

    std::unique_ptr<testsupport::WorldDb> world;
    RecordingUi ui;
};

} // namespace casinotest
