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
#include "game/career/career_shell.h"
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
#include "gui/window_test_support.h"
// Last: X11's macros (None, Success) would clash with names above.
#include "app/start/game_window_support.h"

#include <algorithm>
#include <filesystem>

namespace {

const char* const kTitle = "Torvalo tournaments career test";
constexpr int kPremier = 101, kFirst = 102;

class TournamentsCareerWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
        SetNullBackend(false);
        SetAppTitle(kTitle);
        ASSERT_TRUE(Graphics(800, 600, 0)) << "no window";
        Flip(0);
        ResetDrawState();
        oldAppLoc_ = gAppLoc;
        oldSaveLoc_ = gSaveLoc;
        gAppLoc = testsupport::dataDir();
        gSaveLoc = save_.str();
        std::filesystem::create_directories(gSaveLoc + "Save");
        gCareerFileWait = 0;

        // The start-up's part: texts, skin, layouts, the screens' globals and
        // the dispatcher's rows.
        LoadLocaleFile(gAppLoc + "Languages/TVL4.blf");
        vek_GUI::Reset();
        guitest::RegisterTestFonts();
        vek_Initialise_XML();
        ASSERT_TRUE(vek_LoadSkin(gAppLoc + "Skin"));
        vek_ParseGUI();
        vek_SetGuiResolution(800, 600);
        MakeDrawGlobals();
        MakeWindowHomeGlobals();
        SetUpHomeScreenGlobals();
        SetUpTournamentsGlobals();
        InstallShell();
        AddTournamentsDispatchRows();
        CareerHooks().checkSeasonStart = [](int careerStart) { CheckSeasonStart(careerStart); };
        CareerHooks().playTime = [](int quiet) { PlayTime(quiet); };
    }
    void TearDown() override
    {
        CareerHooks() = TCareerHooks{};
        ClearDispatchTable();
        db.Close();
        vek_GUI::Reset();
        EndGraphics();
        PlayerId = 0;
        PlayerClubId = 0;
        gAppLoc = oldAppLoc_;
        gSaveLoc = oldSaveLoc_;
    }

    static int count(const std::string& sql)
    {
        TStatement st = db.Prepare(sql);
        return st.Ok() && st.Next() ? st.Int(0) : -1;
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
    std::string oldAppLoc_, oldSaveLoc_;
    std::string window_;
};

struct Rgb {
    int r, g, b;
};
Rgb rgbOf(uint32_t p) { return {int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255)}; }
std::string text(const Rgb& c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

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
    window_ = gamewindow::RunText("xdotool search --name '^" + std::string(kTitle) + "$' | head -n 1");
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
    {
        // Kept beside the test programs for a look.
        PixmapPtr picture = CreatePixmap(g.w, g.h, PF_RGBA8888);
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x) picture->WritePixel(x, y, 0xFF000000u | shot.at(x, y));
        SavePixmapPNG(picture, testsupport::binDir() + "/../tests/tournaments_career_wtest.png");
    }
    auto at = [&](std::pair<int, int> p) { return rgbOf(shot.at(p.first, p.second)); };

    // Places 1-3 lead to one competition, 4-5 to another: two shades of
    // yellow, the darker one with less green; the middle of the table none.
    const Rgb first = at(cell(tbl_Tournaments_LeagueTable, 0, 2, 2));
    const Rgb third = at(cell(tbl_Tournaments_LeagueTable, 2, 2, 2));
    const Rgb fourth = at(cell(tbl_Tournaments_LeagueTable, 3, 2, 2));
    const Rgb fifth = at(cell(tbl_Tournaments_LeagueTable, 4, 2, 2));
    const Rgb middleRow = at(cell(tbl_Tournaments_LeagueTable, 10, 2, 2));
    auto yellowish = [](const Rgb& c) { return c.r > 180 && c.g > 130 && c.b < 110; };
    for (const Rgb& c : {first, third, fourth, fifth}) EXPECT_TRUE(yellowish(c)) << text(c);
    auto close = [](const Rgb& a, const Rgb& b) {
        return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
    };
    EXPECT_TRUE(close(first, third)) << text(first) << " / " << text(third);
    EXPECT_TRUE(close(fourth, fifth)) << text(fourth) << " / " << text(fifth);
    EXPECT_GT(first.g - fourth.g, 20) << text(first) << " / " << text(fourth);
    EXPECT_FALSE(yellowish(middleRow)) << text(middleRow);

    // The match-day list: its date row and matches carry text.
    int dark = 0;
    const auto [fx, fy] = cell(lst_Tournaments_Fixtures, 1, 0, 0);
    for (int y = fy - 5; y <= fy + 5; ++y)
        for (int x = fx; x < fx + 300; ++x) {
            const Rgb c = rgbOf(shot.at(x, y));
            dark += c.r + c.g + c.b < 200;
        }
    EXPECT_GT(dark, 20);
}

} // namespace
