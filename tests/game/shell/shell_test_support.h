#pragma once
// Set-up shared by the shell's tests: the shell's bars on their own layouts
// (headless), the game's whole skin and layouts, news rows of a career, and
// a career UI whose message boxes answer as told.
#include "app/datetime.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "game/ports.h"
#include "game/shell/colours.h"
#include "game/shell/frame_display.h"
#include "game/shell/home_screen.h"
#include "game/shell/shell_gadgets.h"
#include "gui/gui_test_support.h"
#include "gui/toolkit.h"
#include "platform/platform.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace shelltest {

// Message boxes answer `answer`; the keys asked are kept in order.
template <class Base = TScreensPort>
class AnsweringUi : public Base {
public:
    int answer = 1;
    std::vector<std::string> asked;
    int Message(const std::string& key, const std::string&, const std::string&, int) override
    {
        asked.push_back(key);
        return answer;
    }
};

// The shell's panels from the source tree on the null backend, the built
// data folder as the game's.
inline void LoadShellPanels()
{
    SetNullBackend(true);
    vek_GUI::Reset();
    vek_ResetEvents();
    gAppLoc = testsupport::dataDir();
    vek_Initialise_XML();
    vek_ParsePanelFile(testsupport::sourceDir() + "/data/Skin/Panels/shell/shell.xml");
}

// Career screens showing the title and navigation bars.
inline void AddBarScreens(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        vek_TScreen* screen = vek_CreateScreen(name, "career");
        screen->AddPanel(vek_GetPanel("titlepanel"));
        screen->AddPanel(vek_GetPanel("navpanel"));
    }
}

// Undoes LoadShellPanels and the gadgets made on them.
inline void ClearShellPanels()
{
    // The gadgets that outlive the panels as globals go with them: a later
    // test's tool tips or news refresh (an achievement's news, say) must not
    // reach the freed ones.
    ForgetToolTipButtons();
    ClearImageButtonRegistry();
    vek_GUI::Reset();
    vek_ResetEvents();
    SetUpHomeScreenGlobals(); // finds none now: every home gadget global null
    ClearImageButtonRegistry();
}

// The game's texts, skin and layouts from gAppLoc (the graphics are up).
inline void LoadGameLayouts()
{
    vek_GUI::Reset();
    guitest::RegisterTestFonts();
    // The language first: the layouts look their texts up as they are read.
    LoadLocaleFile(gAppLoc + "Languages/TVL4.blf");
    ASSERT_TRUE(vek_LoadSkin(gAppLoc + "Skin"));
    vek_Initialise_XML();
    vek_ParseGUI();
}

// A news row of the open career dated daysAgo before the game date.
inline void AddNews(const std::string& text, int type, int daysAgo)
{
    db.Execute("INSERT INTO news (date, content, type) VALUES (?, ?, ?)",
               TDateTime::Conv_Date2Julian(dateGame) - daysAgo, text, type);
}

} // namespace shelltest
