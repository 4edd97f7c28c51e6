#pragma once
// The start screen headless: a data folder of the small test world with a
// save folder beside it (testsupport::TestCareer, no career made), the
// game's layouts and texts on the null backend, the start screen's gadgets
// and dispatcher rows, and a screens port that answers questions as told.
#include "app/sqliter.h"
#include "game/ports.h"
#include "game/screens/quick_match.h"
#include "game/screens/start_screen.h"
#include "game/shell/dispatcher.h"
#include "modal_test_support.h"
#include "support/career_db.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Answers every question with `answer` and records the keys and files.
class TAnsweringScreens : public TScreensPort {
public:
    int answer = 1;
    std::vector<std::string> asked;
    int Message(const std::string& key, const std::string& file, const std::string&, int) override
    {
        asked.push_back(key + ":" + file);
        return answer;
    }
};

class StartScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        career_ = std::make_unique<testsupport::TestCareer>();
        ASSERT_NO_FATAL_FAILURE(modaltest::LoadModalLayouts());
        SetUpStartGameGlobals();
        ClearDispatchTable();
        AddStartScreenDispatchRows();
        SetScreens(&screens_);
        gQuickMatchInternational1 = gQuickMatchInternational2 = 0;
    }
    void TearDown() override
    {
        SetScreens(nullptr);
        ClearDispatchTable();
        db.Close();
        vek_GUI::Reset();
        career_.reset();
    }

    std::string save() const { return gSaveLoc + "Save/"; }
    // A database file with a gamedata row 1 on that date (row 0 names no
    // date: the table is there without row 1).
    static void MakeSave(const std::string& path, int year, int month, int day, int row = 1)
    {
        TSQLiter file;
        ASSERT_EQ(file.Open(path, 1), SQLITE_OK);
        file.Query("CREATE TABLE gamedata(id INTEGER PRIMARY KEY, year INTEGER, month INTEGER, day INTEGER)");
        file.Execute("INSERT INTO gamedata VALUES(?, ?, ?, ?)", row, year, month, day);
    }
    // Dispatches a select on the gadget as the program's dispatcher does.
    static void Press(vek_TGadget* gadget)
    {
        modaltest::Select(gadget);
        CheckInput(nullptr);
    }

    std::unique_ptr<testsupport::TestCareer> career_;
    TAnsweringScreens screens_;
};
