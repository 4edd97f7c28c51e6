#pragma once
// The life screens' window tests: a career of the default world made in a
// real 800 x 600 window with the game's texts, skin and layouts, the shell,
// the message box and the life screens' globals and dispatcher rows, and
// helpers that act as a person does: real pointer moves, presses and
// releases through xdotool, also while a modal box runs.
#include "app/globals.h"
#include "app/random.h"
#include "game/career/career_database.h"
#include "game/career/save_game.h"
#include "game/model/message_tip.h"
#include "game/ports.h"
#include "game/screens/finance_screen.h"
#include "game/screens/message_box.h"
#include "game/screens/modal_frame.h"
#include "game/screens/modal_ui.h"
#include "game/shell/dispatcher.h"
#include "game/shell/frame_display.h"
#include "game/shell/home_screen.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_install.h"
#include "gui/toolkit.h"
#include "tournaments_window_support.h"
// Last: X11's macros (None, Success) would clash with names above.
#include "start/game_window_support.h"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

class LifeWindowTest : public TournamentsWindowTest {
protected:
    explicit LifeWindowTest(const char* title) : TournamentsWindowTest(title) {}

    void SetUp() override
    {
        TournamentsWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        std::filesystem::create_directories(gSaveLoc + "Save");
        gCareerFileWait = 0;
        MakeDrawGlobals();
        MakeWindowHomeGlobals();
        SetUpHomeScreenGlobals();
        SetUpFinancesGlobals();
        SetUpMessageBoxGlobals();
        InstallShell();
        AddFinanceDispatchRows();
        savedPass_ = ModalFramePass();
    }
    void TearDown() override
    {
        ModalFramePass() = savedPass_;
        db.Close();
        TournamentsWindowTest::TearDown();
    }

    // A footballer at the first club of England's second division.
    void startCareer(const char* saveName)
    {
        TNewCareer career;
        career.firstName = "Window";
        career.lastName = "Test";
        career.nationId = 1;
        career.includeNations = {1};
        career.saveName = saveName;
        SeedRnd(5);
        {
            ASSERT_EQ(db.Open(gAppLoc + "Database/TVL4.db", 1, TSQLiter::OpenMode::ReadOnly), SQLITE_OK);
            career.clubId = count("SELECT id FROM club WHERE division = 102 ORDER BY id LIMIT 1");
            career.favouriteClubId = count("SELECT id FROM club WHERE division = 101 ORDER BY id LIMIT 1");
            career.dislikedClubId = count("SELECT id FROM club WHERE division = 101 ORDER BY id DESC LIMIT 1");
            db.Close();
        }
        ASSERT_GT(career.clubId, 0);
        ASSERT_EQ(StartNewCareer(career), TNewCareerResult::Ok);
        // The one-time tips are not what these tests look at.
        TMessageTip::TipsOff();
        // From here on the questions go to the real message box (making the
        // career would ask for a squad number).
        InstallModalCareerUi();
        window_ = WindowId();
        ASSERT_FALSE(window_.empty());
        ButtonHome();
        ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "homescreen"; }));
    }

    static void frame() { gamewindow::LoopFrame(); }
    template <class F>
    static bool framesUntil(F done, int maxFrames = 300)
    {
        return gamewindow::FramesUntil(done, maxFrames);
    }
    void moveTo(int x, int y) { gamewindow::PointerTo(window_, x, y); }
    // A real click at window pixels: the pointer moves there, the button
    // goes down and, some frames later, up.
    void click(int x, int y) { gamewindow::LoopClick(window_, x, y); }
    void click(std::pair<int, int> at) { click(at.first, at.second); }
    // A drag with the button held from one point to another.
    void drag(std::pair<int, int> from, std::pair<int, int> to)
    {
        moveTo(from.first, from.second);
        gamewindow::Xdo("mousedown 1");
        ASSERT_TRUE(framesUntil([] { return MouseDown(1); }));
        frame();
        moveTo(to.first, to.second);
        frame();
        gamewindow::Xdo("mouseup 1");
        ASSERT_TRUE(framesUntil([] { return !MouseDown(1); }));
        frame();
    }
    // The middle of a gadget in window pixels.
    static std::pair<int, int> middle(vek_TGadget* g)
    {
        return {g->GetPanel()->gX + g->AbsoluteX() + static_cast<int>(g->gW) / 2,
                g->GetPanel()->gY + g->AbsoluteY() + static_cast<int>(g->gH) / 2};
    }
    // While modal boxes run, the user clicks the gadget in each (the
    // pointer moves there, the button goes down, then up, a step per frame).
    void clickInModalBoxes(std::function<vek_TGadget*()> target)
    {
        auto step = std::make_shared<int>(0);
        auto wait = std::make_shared<int>(0);
        auto pass = savedPass_;
        const std::string window = window_;
        ModalFramePass() = [pass, step, wait, target, window] {
            pass();
            vek_TGadget* g = target();
            if (!g || g->gHidden) return;
            const auto [x, y] = middle(g);
            if (*step == 2) {
                if (MouseDown(1)) {
                    gamewindow::Xdo("mouseup 1");
                    *step = 3;
                }
            } else if (*step == 3) {
                if (!MouseDown(1)) *step = 0;
            } else if (MouseX() == x && MouseY() == y) {
                gamewindow::Xdo("mousedown 1");
                *step = 2;
            } else if ((*wait)++ % 5 == 0) {
                gamewindow::Xdo("mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y));
            }
        };
    }
    void stopModalClicks() { ModalFramePass() = savedPass_; }
    // Opens a combo box by a click and clicks its item.
    void choose(vek_TComboBox* combo, int item)
    {
        click(middle(combo));
        vek_TComboMenu* menu = combo->gMenu;
        ASSERT_TRUE(framesUntil([&] { return menu->gHidden == 0; }));
        vek_TTable* list = menu->gTable;
        click(static_cast<int>(menu->gX + list->gX) + 30,
              static_cast<int>(menu->gY + list->gY) + item * (list->gIH + 2) + list->gIH / 2);
    }
    // Counts the dark pixels (text) in a box of a screenshot.
    static int darkPixels(const gamewindow::Shot& shot, int x0, int y0, int w, int h)
    {
        int dark = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                const gamewindow::Rgb c = gamewindow::RgbOf(shot.at(x, y));
                dark += c.r + c.g + c.b < 200;
            }
        return dark;
    }
    gamewindow::Shot screenshot(const char* keepAs)
    {
        gamewindow::Shot shot(gamewindow::WindowGeometry(window_));
        if (shot.ok()) shot.SavePng(testsupport::binDir() + "/../tests/" + keepAs + ".png");
        return shot;
    }

    std::string window_;
    std::function<void()> savedPass_;
};
