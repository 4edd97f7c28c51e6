#pragma once
// A career database in memory as the global `db`, with the language file of
// the build loaded, and UI and service fakes installed for one test.
#include "app/globals.h"
#include "app/locale.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "game/ports.h"
#include "game/worldcore/player_value.h"
#include "support/test_support.h"
#include "support/world_db.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Records what the model asks of the screens; message boxes answer from a
// queue (1 when it is empty).
class TFakeUi : public TScreensPort {
public:
    struct Message {
        std::string key, file, item;
        int amount = 0;
    };
    std::vector<Message> messages;
    std::vector<int> answers;
    std::vector<int> sounds;
    std::vector<TNavButton> highlighted;
    std::string screen = "homescreen";
    std::vector<std::vector<TNewsListRow>> newsLists;
    std::vector<TAwardsView> awards;
    int shirtRow = -1;
    std::vector<TSponsorRow> sponsorRows;
    std::string sponsorTotal;
    int contractButton = -1; // -1 untouched, 0 hidden, 1 shown
    int contractsShown = 0;
    int rejects = 0;
    int squadNo = 7;

    int Message(const std::string& key, const std::string& file, const std::string& item, int amount) override
    {
        messages.push_back({key, file, item, amount});
        if (answers.empty()) return 1;
        const int a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    void PlayMySound(int kind) override { sounds.push_back(kind); }
    std::string CurrentScreen() override { return screen; }
    void HighlightButton(TNavButton b) override { highlighted.push_back(b); }
    void ShowNewsList(int, const std::vector<TNewsListRow>& rows) override { newsLists.push_back(rows); }
    void ShowAwards(const TAwardsView& v) override { awards.push_back(v); }
    int SelectedShirtRow() override { return shirtRow; }
    void ShowSponsorTable(const std::vector<TSponsorRow>& rows, const std::string& total) override
    {
        sponsorRows = rows;
        sponsorTotal = total;
    }
    void SetContractButtonVisible(bool v) override { contractButton = v ? 1 : 0; }
    void ShowContract() override { ++contractsShown; }
    void ButtonContractReject() override { ++rejects; }
    int DoSquadNo(int) override { return squadNo; }
    // Fixed metrics: 10 pixels a character, 20 pixels a line.
    int TextWidth(int, const std::string& text) override { return 10 * static_cast<int>(text.size()); }
    int TextHeight(int) override { return 20; }
};

class TFakeServices : public TWorldPort {
public:
    std::string GetPersonName(int id, int) override
    {
        TStatement st = db.Prepare("SELECT knownname FROM person WHERE id = ?", id);
        return st.Next() ? st.Text(0) : "";
    }
};

// A world database with the career tables (see world_db.h) open as `db`, the
// game date at the start of a career and no user.
class TFakeMatch : public TMatchPort {
public:
    bool running = false, quick = false;
    bool Running() const override { return running; }
    bool QuickMatch() const override { return quick; }
};

class CareerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = std::make_unique<testsupport::WorldDb>();
        dateGame.Set_DateTimeSerial(CSTARTYEAR, CSTARTMONTH, CSTARTDAY, 12, 0, 0);
        PlayerId = 0;
        PlayerClubId = 0;
        // The game's texts and nothing else, whatever an earlier test of the
        // process loaded, added or reset.
        ResetLocaleTexts();
        LoadLocaleFile(testsupport::dataDir() + "Languages/TVL4.blf");
        gAppLoc = testsupport::dataDir();
        gTopGlobalRank = 100.0f; // a rank is its own world percentage
        // The user's money starts at 0 (whoever the test makes the user).
        world->exec("INSERT INTO finances (id, cash) VALUES (0, 0), (1, 0), (10, 0)");
        SetScreens(&ui);
        SetWorld(&services);
        SetMatch(&match);
    }
    void TearDown() override
    {
        SetScreens(nullptr);
        SetScreens(nullptr); // the model's own null version, as other tests expect
        SetWorld(nullptr);
        SetMatch(nullptr);
        gTopGlobalRank = 0.0f;
        world.reset();
    }
    void setDate(int year, int month, int day) { dateGame.Set_DateTimeSerial(year, month, day, 12, 0, 0); }
    // The transfer window follows the calendar: June (open) or October (closed) of the game year.
    void setWindowOpen(bool open) { setDate(dateGame.Year, open ? 6 : 10, dateGame.Day); }
    // What the user was paid (his money, which starts at 0).
    int cashPaid() { return count("SELECT cash FROM finances WHERE id = " + std::to_string(PlayerId)); }
    int today() const { return TDateTime::Conv_Date2Julian(dateGame); }
    int count(const std::string& sql)
    {
        TStatement st = db.Prepare(sql);
        return st.Next() ? st.Int(0) : -1;
    }
    std::unique_ptr<testsupport::WorldDb> world;
    TFakeUi ui;
    TFakeServices services;
    TFakeMatch match;
};
