#pragma once
// The new-player wizard headless: the game's layouts and texts on the null
// backend, a data folder with the small test world (6 nations), a save
// folder of its own, the wizard's globals and dispatcher rows, a screens
// port that records the globe views and answers the questions, and a
// preview that records what it was asked to wear.
#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "game/model/nation.h"
#include "game/ports.h"
#include "game/screens/new_player_attributes.h"
#include "game/screens/new_player_clubs.h"
#include "game/screens/new_player_details.h"
#include "game/screens/new_player_preview.h"
#include "game/screens/new_player_wizard.h"
#include "game/shell/dispatcher.h"
#include "game/shell/shell_gadgets.h"
#include "gui/gui_test_support.h"
#include "gui/toolkit.h"
#include "support/career_db.h"
#include "support/folder_swap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace newplayertest {

class RecordingScreens : public TScreensPort {
public:
    std::vector<int> views;
    std::vector<std::string> asked;
    int answer = 1;
    void ShowGlobeEntities(int view) override { views.push_back(view); }
    int Message(const std::string& key, const std::string&, const std::string&, int) override
    {
        asked.push_back(key);
        return answer;
    }
    void DoMessage(const std::string& key, const std::string&, const std::string&, int) override
    {
        asked.push_back(key);
    }
    void ReportProblem(const std::string& message) override { asked.push_back(message); }
};

class RecordingPreview : public TNewPlayerPreview {
public:
    int created = 0, freed = 0;
    std::vector<TNewPlayerDress> dresses;
    float scale[3] = {0, 0, 0};
    void Create() override { ++created; }
    void Free() override { ++freed; }
    void Dress(const TNewPlayerDress& dress) override { dresses.push_back(dress); }
    void ModelSize(float& depth, float& width, float& height) override { depth = 10, width = 5, height = 4; }
    void Scale(float x, float y, float z) override { scale[0] = x, scale[1] = y, scale[2] = z; }
};

class NewPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        const fs::path data = dir_.path() / "Data";
        testsupport::MakeTestWorldDataFolder(data);
        folders_.App(data.string() + "/");
        folders_.Save((dir_.path() / "Save Folder").string() + "/");
        fs::create_directories(gSaveLoc + "Save");
        gCareerFileWait = 0;
        gDebugMode = 0;
        SeedRnd(5);

        // The language first: the layouts look their texts up as they are read.
        LoadLocaleFile(testsupport::dataDir() + "Languages/TVL4.blf");
        ASSERT_TRUE(guitest::LoadGameLayouts());
        vek_SetGuiResolution(800, 600);
        MakeWindowHomeGlobals();
        SetUpNewPlayerGlobals();
        SetUpNewPlayer2Globals();
        SetUpNewPlayer3Globals();
        SetUpNewPlayer4Globals();
        SetUpNewPlayer5Globals();
        SetUpNewPlayer6Globals();
        SetUpNewPlayer7Globals();
        ClearDispatchTable();
        AddNewPlayerDispatchRows();
        SetScreens(&screens_);
        SetNewPlayerPreview(&preview_);
        vek_SetScreen("startscreen", 1);
    }
    void TearDown() override
    {
        db.Close();
        SetScreens(nullptr);
        SetNewPlayerPreview(nullptr);
        ClearDispatchTable();
        vek_GUI::Reset();
        TNation::list.Drop();
        folders_.Restore();
        gCareerFileWait = 3000;
    }

    static void type(vek_TTextField* field, const std::string& text) { field->SetText(text); }
    // Screen 1 filled so that it passes.
    static void fillScreen1()
    {
        type(txt_NewPlayer_FName, "Zoë");
        type(txt_NewPlayer_LName, "O'Connor-Ñúñez");
        cmb_NewPlayer_FirstNat->SelectItem(0);
        vek_FlushEvents();
    }
    static std::array<int, 3> colour(vek_TLabel* label)
    {
        return {label->gTextColour[0], label->gTextColour[1], label->gTextColour[2]};
    }

    RecordingScreens screens_;
    RecordingPreview preview_;
    testsupport::TempDir dir_;
    testsupport::FolderSwap folders_;
};

inline const std::array<int, 3> kWhite{255, 255, 255}, kRed{200, 0, 0}, kBlue{0, 0, 255};

} // namespace newplayertest
