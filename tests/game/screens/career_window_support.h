#pragma once
// Career screens in a real window, driven like a person: the game's own
// start-up (testsupport::StartGameInWindow), a career of the
// default world (a footballer at an English First Division club, only
// England simulated) made by the career-creation structure, one turn of the
// main loop per frame, and real clicks (xdotool) at the middle of gadgets.
#include "app/globals.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/career/career_database.h"
#include "game/career/save_game.h"
#include "game/model/message_tip.h"
#include "game/screens/club_screen.h"
#include "game/screens/menu_globe.h"
#include "game/screens/modal_ui.h"
#include "game/screens/person_screen.h"
#include "game/season/day_loop.h"
#include "game/shell/dispatcher.h"
#include "game/shell/frame_display.h"
#include "game/shell/home_screen.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_install.h"
#include "gui/toolkit.h"
#include "game/shell/shell_career_ui.h"
#include "start/career_child_support.h"
#include "support/game_start.h"
#include "tournaments_window_support.h"
// Last: X11's macros (None, Success) would clash with names above.
#include "start/game_window_support.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

class CareerWindowTest : public TournamentsWindowTest {
protected:
    explicit CareerWindowTest(const char* title) : TournamentsWindowTest(title) {}

    void SetUp() override
    {
        TournamentsWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        std::filesystem::create_directories(gSaveLoc + "Save");
        gCareerFileWait = 0;
        // The game's own start-up: every screen's globals, set-up and rows.
        testsupport::StartGameInWindow();
        // Until the career is made, nobody answers its questions (a squad
        // number): the shell's UI takes them as Enter (StartEnglishCareerAtHome
        // puts the game's message box back).
        InstallShellCareerUi();
        // The pictures these tests read lie over a still background: the
        // globe behind the screens off, as its option lets a user set it.
        SetGlobeActive(0);
        // Nobody stands at the kit screen before his matches: its play
        // button is pressed as a click would press it.
        PlayThroughKitScreens();
    }
    void TearDown() override
    {
        db.Close();
        TournamentsWindowTest::TearDown();
    }

    // A footballer at the first club (by id) of division 102 of the default
    // world, the generator seeded with seed; the window id is kept for the
    // clicks.
    void StartEnglishCareer(const std::string& saveName, int seed = 3, const char* lastName = "Test")
    {
        TNewCareer career;
        career.firstName = "Window";
        career.lastName = lastName;
        career.nationId = 1;
        career.includeNations = {1};
        career.saveName = saveName;
        SeedRnd(seed);
        {
            // The club is read from the world before the career exists.
            ASSERT_EQ(db.Open(gAppLoc + "Database/TVL4.db", 1, TSQLiter::OpenMode::ReadOnly), SQLITE_OK);
            career.clubId = count("SELECT id FROM club WHERE division = 102 ORDER BY id LIMIT 1");
            career.favouriteClubId = count("SELECT id FROM club WHERE division = 101 ORDER BY id LIMIT 1");
            career.dislikedClubId = count("SELECT id FROM club WHERE division = 101 ORDER BY id DESC LIMIT 1");
            db.Close();
        }
        ASSERT_GT(career.clubId, 0);
        ASSERT_EQ(StartNewCareer(career), TNewCareerResult::Ok);
        window_ = WindowId();
        ASSERT_FALSE(window_.empty());
    }
    // The same career on its home screen: the one-time tips off (they are
    // not what these tests look at) and, from here on, the questions going
    // to the real message box (making the career would ask for a squad
    // number).
    void StartEnglishCareerAtHome(const std::string& saveName, int seed = 3)
    {
        ASSERT_NO_FATAL_FAILURE(StartEnglishCareer(saveName, seed));
        TMessageTip::TipsOff();
        InstallModalCareerUi();
        ButtonHome();
        ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "homescreen"; }));
    }

    // The navigation's Club button: his club's screen.
    void openHisClub()
    {
        ASSERT_NO_FATAL_FAILURE(click(btn_Club));
        ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "clubscreen"; }));
        ASSERT_TRUE(ViewClub);
    }
    // Kept for tests written before the game's own start-up made every
    // screen: the start-up installs the club and person screens already.
    static void installClubAndPersonScreens() {}
    static void removeClubAndPersonScreens() {}

    static void frame() { gamewindow::LoopFrame(); }
    template <class F>
    static bool framesUntil(F done, int maxFrames = 300)
    {
        return gamewindow::FramesUntil(done, maxFrames);
    }
    // A real click at window pixels (x, y): the pointer moves there, the
    // button goes down and, some frames later, up.
    void click(int x, int y) { gamewindow::LoopClick(window_, x, y); }
    void click(std::pair<int, int> at) { click(at.first, at.second); }
    void click(vek_TGadget* g)
    {
        ASSERT_NE(g, nullptr);
        const auto [x, y] = middle(g);
        click(x, y);
    }
    // A real click at a point of the 800 x 600 layout while the window may
    // be larger (the layout is scaled into it and centred).
    void clickLayout(int lx, int ly)
    {
        const gamewindow::Geometry g = gamewindow::WindowGeometry(window_);
        const double scale = std::min(g.w / 800.0, g.h / 600.0);
        const int wx = static_cast<int>(std::floor((g.w - 800 * scale) / 2) + (lx + 0.5) * scale);
        const int wy = static_cast<int>(std::floor((g.h - 600 * scale) / 2) + (ly + 0.5) * scale);
        gamewindow::Xdo("mousemove --window " + window_ + " " + std::to_string(wx) + " " + std::to_string(wy));
        ASSERT_TRUE(framesUntil([&] { return std::abs(MouseX() - lx) <= 1 && std::abs(MouseY() - ly) <= 1; }));
        gamewindow::Xdo("mousedown 1");
        ASSERT_TRUE(framesUntil([] { return MouseDown(1); }));
        frame();
        gamewindow::Xdo("mouseup 1");
        ASSERT_TRUE(framesUntil([] { return !MouseDown(1); }));
        frame();
    }
    // Opens a combo box by a click and clicks its item.
    void choose(vek_TComboBox* combo, int item)
    {
        ASSERT_NO_FATAL_FAILURE(click(combo));
        vek_TComboMenu* menu = combo->gMenu;
        ASSERT_TRUE(framesUntil([&] { return menu->gHidden == 0; }));
        vek_TTable* list = menu->gTable;
        ASSERT_NO_FATAL_FAILURE(click(static_cast<int>(menu->gX + list->gX) + 30,
                                      static_cast<int>(menu->gY + list->gY) + item * (list->gIH + 2) + list->gIH / 2));
    }
    // The middle of a gadget in window pixels.
    static std::pair<int, int> middle(vek_TGadget* g)
    {
        return {g->GetPanel()->gX + g->AbsoluteX() + static_cast<int>(g->gW) / 2,
                g->GetPanel()->gY + g->AbsoluteY() + static_cast<int>(g->gH) / 2};
    }
    std::string window_;
};
