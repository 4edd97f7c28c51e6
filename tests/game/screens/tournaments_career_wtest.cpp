// From the home screen to the tournaments screen in a real window, as a
// person does it: a career of the default world is made and played on for
// some weeks through the day loop; then real clicks (xdotool) on the
// navigation button, the competition box and one of its items show another
// league, and a screenshot of the X server shows its standings with the
// promotion rows shaded and the match-day list beside them.
#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "game/career/career_database.h"
#include "game/ports.h"
#include "game/career/save_game.h"
#include "game/screens/tournaments_screen.h"
#include "game/season/day_loop.h"
#include "game/season/season_start.h"
#include "game/shell/dispatcher.h"
#include "game/shell/frame_display.h"
#include "game/shell/home_screen.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_install.h"
#include "tournaments_window_support.h"
// Last: X11's macros (None, Success) would clash with names above.
#include "app/start/game_window_support.h"

#include <algorithm>
#include <filesystem>

namespace {

const char* const kTitle = "Torvalo tournaments career test";
constexpr int kPremier = 101, kFirst = 102;

class TournamentsCareerWindow : public TournamentsWindowTest {
protected:
    TournamentsCareerWindow() : TournamentsWindowTest(kTitle) {}

    void SetUp() override
    {
        TournamentsWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        std::filesystem::create_directories(gSaveLoc + "Save");
        gCareerFileWait = 0;
        // The rest of the start-up's part: the screens' globals and the
        // dispatcher's rows.
        MakeDrawGlobals();
        MakeWindowHomeGlobals();
        SetUpHomeScreenGlobals();
        SetUpTournamentsGlobals();
        InstallShell();
        AddTournamentsDispatchRows();
    }
    void TearDown() override
    {
        db.Close();
        TournamentsWindowTest::TearDown();
    }

    // One turn of the main loop.
    static void frame()
    {
        PollSystem();
        DoDisplay(1);
        CheckInput(nullptr);
    }
    template <class F>
    static bool framesUntil(F done, int maxFrames = 300)
    {
        for (int i = 0; i < maxFrames; ++i) {
            frame();
            if (done()) return true;
            Delay(10);
        }
        return false;
    }
    // A real click at window pixels (x, y): the pointer moves there, the
    // button goes down and, some frames later, up.
    void click(int x, int y)
    {
        gamewindow::Xdo("mousemove --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y));
        ASSERT_TRUE(framesUntil([&] { return MouseX() == x && MouseY() == y; })) << "pointer did not arrive";
        gamewindow::Xdo("mousedown 1");
        ASSERT_TRUE(framesUntil([] { return MouseDown(1); }));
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
    std::string window_;
};

using gamewindow::Rgb;
using gamewindow::RgbOf;
using gamewindow::RgbText;
using gamewindow::SameShade;
using gamewindow::Yellowish;

TEST_F(TournamentsCareerWindow, HomeToALeagueWithShadedPromotionRows)
{
    // A footballer at a First Division club of England; only England's
    // football is simulated.
    TNewCareer career;
    career.firstName = "Window";
    career.lastName = "Test";
    career.nationId = 1;
    career.includeNations = {1};
    career.saveName = "Tournaments";
    SeedRnd(3);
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

    // Some weeks of the season through the day loop (the play button's).
    for (int turn = 0; turn < 400 && count("SELECT count() FROM fixtures101 WHERE result = 1") < 5 * 10; ++turn)
        PlayTime(0);
    ASSERT_GE(count("SELECT count() FROM fixtures101 WHERE result = 1"), 5 * 10);

    // The home screen, then the navigation button.
    ButtonHome();
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "homescreen"; }));
    const auto [nx, ny] = middle(btn_Tournaments);
    click(nx, ny);
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "tournamentscreen"; }));
    // It opens on his club's league.
    EXPECT_EQ(gTournamentsViewCompId, kFirst);

    // The competition box, then the Premier Division in its list.
    const auto premier = std::find(complist.begin(), complist.end(), std::to_string(kPremier));
    ASSERT_NE(premier, complist.end());
    const int item = static_cast<int>(premier - complist.begin());
    const auto [cx, cy] = middle(cmb_Tournaments_Competitions);
    click(cx, cy);
    vek_TComboMenu* menu = cmb_Tournaments_Competitions->gMenu;
    ASSERT_TRUE(framesUntil([&] { return menu->gHidden == 0; }));
    vek_TTable* list = menu->gTable;
    click(static_cast<int>(menu->gX + list->gX) + 30,
          static_cast<int>(menu->gY + list->gY) + item * (list->gIH + 2) + list->gIH / 2);
    ASSERT_TRUE(framesUntil([] { return gTournamentsViewCompId == kPremier; }));
    for (int i = 0; i < 5; ++i) frame();

    ASSERT_EQ(tbl_Tournaments_LeagueTable->CountItems(), 20);
    ASSERT_GT(lst_Tournaments_Fixtures->CountItems(), 1);
    const gamewindow::Geometry g = gamewindow::WindowGeometry(window_);
    const gamewindow::Shot shot(g);
    ASSERT_TRUE(shot.ok());
    // Kept beside the test programs for a look.
    shot.SavePng(testsupport::binDir() + "/../tests/tournaments_career_wtest.png");
    auto at = [&](std::pair<int, int> p) { return RgbOf(shot.at(p.first, p.second)); };

    // Places 1-3 lead to one competition, 4-5 to another: two shades of
    // yellow, the darker one with less green; the middle of the table none.
    const Rgb first = at(cell(tbl_Tournaments_LeagueTable, 0, 2, 2));
    const Rgb third = at(cell(tbl_Tournaments_LeagueTable, 2, 2, 2));
    const Rgb fourth = at(cell(tbl_Tournaments_LeagueTable, 3, 2, 2));
    const Rgb fifth = at(cell(tbl_Tournaments_LeagueTable, 4, 2, 2));
    const Rgb middleRow = at(cell(tbl_Tournaments_LeagueTable, 10, 2, 2));
    for (const Rgb& c : {first, third, fourth, fifth}) EXPECT_TRUE(Yellowish(c)) << RgbText(c);
    EXPECT_TRUE(SameShade(first, third)) << RgbText(first) << " / " << RgbText(third);
    EXPECT_TRUE(SameShade(fourth, fifth)) << RgbText(fourth) << " / " << RgbText(fifth);
    EXPECT_GT(first.g - fourth.g, 20) << RgbText(first) << " / " << RgbText(fourth);
    EXPECT_FALSE(Yellowish(middleRow)) << RgbText(middleRow);

    // The match-day list: its date row and matches carry text.
    int dark = 0;
    const auto [fx, fy] = cell(lst_Tournaments_Fixtures, 1, 0, 0);
    for (int y = fy - 5; y <= fy + 5; ++y)
        for (int x = fx; x < fx + 300; ++x) {
            const Rgb c = RgbOf(shot.at(x, y));
            dark += c.r + c.g + c.b < 200;
        }
    EXPECT_GT(dark, 20);
}

} // namespace
