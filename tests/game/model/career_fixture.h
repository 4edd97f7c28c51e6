#pragma once
// A career database in memory as the global `db`, with the language file of
// the build loaded, and UI and service fakes installed for one test.
#include "app/locale.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "game/model/model_services.h"
#include "game/model/model_ui.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Records what the model asks of the screens; message boxes answer from a
// queue (1 when it is empty).
class TFakeUi : public TModelUi {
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

    int DoMessage(const std::string& key, const std::string& file, const std::string& item, int amount) override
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

class TFakeServices : public TModelServices {
public:
    bool quickMatch = false;
    int window = 1;
    int millis = 0;
    int cashPaid = 0;
    int rankPercent = 50;
    std::string GetPersonName(int id, int) override
    {
        TStatement st = db.Prepare("SELECT knownname FROM person WHERE id = ?", id);
        return st.Next() ? st.Text(0) : "";
    }
    int TransferWindowOpen() override { return window; }
    std::string GetRandomNewspaper(int) override { return "The Daily Post"; }
    int UpdateCash(int amount, int) override
    {
        cashPaid += amount;
        return 1;
    }
    void CasinoWin(int amount, int, int) override { cashPaid += amount; }
    int GetWorldRankingPercentage(float rank) override { return static_cast<int>(rank); }
    int Millisecs() override { return millis; }
    bool QuickMatchRunning() override { return quickMatch; }
};

class CareerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(db.Open(":memory:"), SQLITE_OK);
        static bool loaded = false;
        if (!loaded) {
            LoadLocaleFile(testsupport::dataDir() + "Languages/TVL4.blf");
            loaded = true;
        }
        gAppLoc = testsupport::dataDir();
        SetModelUi(&ui);
        SetModelServices(&services);
    }
    void TearDown() override
    {
        SetModelUi(nullptr);
        SetModelServices(nullptr);
        db.Close();
    }
    int count(const std::string& sql)
    {
        TStatement st = db.Prepare(sql);
        return st.Next() ? st.Int(0) : -1;
    }
    TFakeUi ui;
    TFakeServices services;
};
