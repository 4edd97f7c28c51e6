#pragma once
// The tournaments screen's window tests: a real 800 x 600 window with the
// game's texts, skin and layouts, the built data folder as the game's and a
// temporary save folder, and the standings' cell positions in window pixels.
#include "app/globals.h"
#include "app/locale.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "game/shell/dispatcher.h"
#include "gui/window_test_support.h"
#include "support/folder_swap.h"

#include <cstdlib>
#include <string>
#include <utility>

// A real 800 x 600 window titled title with the game's texts, skin and
// layouts from gAppLoc.
inline void OpenGameWindow(const char* title)
{
    ASSERT_NO_FATAL_FAILURE(guitest::OpenWindow(title));
    LoadLocaleFile(gAppLoc + "Languages/TVL4.blf");
    vek_GUI::Reset();
    guitest::RegisterTestFonts();
    vek_Initialise_XML();
    ASSERT_TRUE(vek_LoadSkin(gAppLoc + "Skin"));
    vek_ParseGUI();
    vek_SetGuiResolution(800, 600);
}

class TournamentsWindowTest : public ::testing::Test {
protected:
    explicit TournamentsWindowTest(const char* title) : title_(title) {}

    void SetUp() override
    {
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
        folders_.App(testsupport::dataDir());
        folders_.Save(save_.str());
        ASSERT_NO_FATAL_FAILURE(OpenGameWindow(title_));
    }
    void TearDown() override
    {
        ClearDispatchTable();
        vek_GUI::Reset();
        EndGraphics();
        PlayerId = 0;
        PlayerClubId = 0;
        folders_.Restore();
    }

    // The window's X id, for xdotool.
    std::string WindowId() const
    {
        return testsupport::RunText("xdotool search --name '^" + std::string(title_) + "$' | head -n 1");
    }
    static int count(const std::string& sql)
    {
        TStatement st = db.Prepare(sql);
        return st.Ok() && st.Next() ? st.Int(0) : -1;
    }
    // Window pixels of a standings cell: the column's left edge plus dx, the
    // row's middle.
    static std::pair<int, int> cell(vek_TTable* table, int row, int column, int dx)
    {
        int x = table->GetPanel()->gX + static_cast<int>(table->gX);
        for (int c = 0; c < column; ++c) x += table->GetColumn(c)->GetWidth() + 3;
        const int y = table->GetPanel()->gY + static_cast<int>(table->gY) + (table->gIH + 3) * table->gHeader +
                      row * (table->gIH + 2) + table->gIH / 2;
        return {x + dx, y};
    }

    testsupport::TempDir save_;

private:
    const char* title_;
    testsupport::FolderSwap folders_;
};
