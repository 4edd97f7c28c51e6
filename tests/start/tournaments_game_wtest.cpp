// The tournaments screen in the real game, end to end: the game's own
// start-up in a private X server with the default world, a career made by
// the game's creation code and played on for some weeks by the day loop,
// then real clicks from the home screen: the navigation button, the
// competition box and the Premier Division in its list. A screenshot of the
// X server shows the league's standings with the promotion rows shaded and
// the match-day list beside them. The test runs a copy of this program as
// the game, beside the built data folder.
#include "app/globals.h"
#include "app/sqliter.h"
#include "start/start_hooks.h"
#include "start/start_up.h"
#include "app/volumes.h"
#include "game/career/career_database.h"
#include "game/career/save_game.h"
#include "game/screens/tournaments_screen.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_career_ui.h"
#include "game/shell/shell_hooks.h"
#include "gui/toolkit.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "support/test_support.h"
#include "career_child_support.h"
#include "state_file_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "game_window_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_TOURNAMENTS_GAME_CHILD";
constexpr int kPremier = 101;

// --- The game side (the child process) ------------------------------------------------

int Count(const std::string& sql)
{
    TStatement st = db.Prepare(sql);
    return st.Ok() && st.Next() ? st.Int(0) : -1;
}

// A line whenever what the test waits for changes: the screen, the shown
// competition, the rows of the standings and of the match-day list, where
// the Premier Division stands in the competition box, and whether a
// drop-down list is open.
void WriteStateOnChange()
{
    const auto premier = std::find(complist.begin(), complist.end(), std::to_string(kPremier));
    std::ostringstream now;
    now << vek_ScreenName() << " " << gTournamentsViewCompId << " "
        << (tbl_Tournaments_LeagueTable ? tbl_Tournaments_LeagueTable->CountItems() : -1) << " "
        << (lst_Tournaments_Fixtures ? lst_Tournaments_Fixtures->CountItems() : -1) << " "
        << (premier == complist.end() ? -1 : static_cast<int>(premier - complist.begin())) << " "
        << statefile::DropDownOpen();
    statefile::WriteOnChange(now.str());
}

TEST(TournamentsGameChild, RunsTheGame)
{
    if (!std::getenv(kChildVariable)) GTEST_SKIP() << "runs only as the test's game";
    // The start screen's new-career button is not built yet: the start makes
    // a career of England's football with the creation code the wizard calls,
    // and the day loop plays its first weeks.
    StartHooks().setUpScreenStartGame = [] {
        static bool made = false;
        if (!made) {
            made = true;
            gCareerFileWait = 0;
            // No person answers the message boxes here: they answer as Enter.
            InstallShellCareerUi();
            PlayThroughKitScreens();
            TNewCareer career;
            career.firstName = "Tom";
            career.lastName = "Table";
            career.nationId = 1;
            career.includeNations = {1};
            career.saveName = "Tournaments";
            {
                TSQLiter world;
                if (world.Open(gAppLoc + "Database/TVL4.db", 1, TSQLiter::OpenMode::ReadOnly) != SQLITE_OK) std::_Exit(4);
                TStatement st = world.Prepare("SELECT id FROM club WHERE division = 102 ORDER BY id LIMIT 3");
                int* slots[] = {&career.clubId, &career.favouriteClubId, &career.dislikedClubId};
                for (int* slot : slots)
                    if (st.Next()) *slot = st.Int(0);
            }
            if (StartNewCareer(career) != TNewCareerResult::Ok) {
                std::fprintf(stderr, "The career could not be made\n");
                std::_Exit(3);
            }
            for (int turn = 0; turn < 400 && Count("SELECT count() FROM fixtures101 WHERE result = 1") < 5 * 10; ++turn)
                ShellHooks().playTime(0);
        }
        // The table's pixel checks read the rows over the 2D background, not
        // over the menu globe.
        if (ShellHooks().setGlobeActive) ShellHooks().setGlobeActive(0);
        ButtonHome();
        return 0;
    };
    auto checkInput = StartHooks().checkInput;
    StartHooks().checkInput = [checkInput](TFixture* fixture) {
        const int result = checkInput(fixture);
        WriteStateOnChange();
        return result;
    };
    // The clicks wait for the game to see the pointer and the button.
    statefile::WriteMouseEveryFrame();
    static std::string self = GetExecutablePath();
    char* argv[] = {self.data(), nullptr};
    RunProgram(1, argv);
}

// --- The test side ------------------------------------------------------------------------

struct State {
    std::string screen;
    int comp = 0, standings = 0, matchDay = 0, premierItem = -1, open = 0;
};

std::vector<State> ReadStates(const std::string& file)
{
    std::vector<State> states;
    std::istringstream in(readFile(file));
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        State s;
        std::istringstream(line) >> s.screen >> s.comp >> s.standings >> s.matchDay >> s.premierItem >> s.open;
        states.push_back(s);
    }
    return states;
}

// Points of the 800 x 600 layout (window pixels).
constexpr int kNavTournamentsX = 10 + 136 + 16, kNavTournamentsY = 538 + 10 + 16;
// The competition box: panel (10, 62), box (530, 8) 242 x 24; its list opens
// 2 pixels below it, rows 20 high every 22 pixels from 5 pixels in.
constexpr int kCompBoxX = 10 + 530 + 121, kCompBoxY = 62 + 8 + 12;
constexpr int kListX = 10 + 530 + 5 + 40, kListFirstY = 62 + 8 + 24 + 2 + 5 + 10, kListPitch = 22;
// The standings: panel (10, 106), table (8, 34), a 19-pixel heading, rows
// every 18 pixels; the played column starts 148 pixels in.
constexpr int kRowsY = 106 + 34 + 19 + 8, kRowPitch = 18, kPlayedX = 10 + 8 + 148 + 2;
// The match-day list: panel (405, 106), table (8, 34).
constexpr int kFixturesX = 405 + 8, kFixturesW = 360;

class TournamentsGameWindow : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        // The built data folder beside the game (never written: a career is
        // a copy of its world).
        fs::create_directory_symlink(fs::path(testsupport::dataDir()), install_.path() / "Data");
    }
    std::vector<State> States() const { return ReadStates(home_.str() + "state.txt"); }
    bool Reached(const std::function<bool(const State&)>& test) const
    {
        const auto states = States();
        return !states.empty() && test(states.back());
    }
};

TEST_F(TournamentsGameWindow, FromHomeToAShadedLeagueTable)
{
    Game game(exe_, home_.path(), {"--gtest_filter=TournamentsGameChild.*"}, {{kChildVariable, "1"}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));

    // The career is made and played on; then the home screen.
    ASSERT_TRUE(WaitFor(600, [&] { return Reached([](const State& s) { return s.screen == "homescreen"; }) ||
                                          !game.running(); }))
        << game.Output();
    ASSERT_TRUE(game.running()) << game.Output();
    const Geometry g = WindowGeometry(id);
    ASSERT_EQ(g.w, 800);
    ASSERT_EQ(g.h, 600);
    Sleep(1500); // the splash in front of the home screen fades

    // The navigation button: the screen opens on the user's league.
    Click(id, kNavTournamentsX, kNavTournamentsY);
    ASSERT_TRUE(WaitFor(30, [&] { return Reached([](const State& s) { return s.screen == "tournamentscreen" && s.standings > 0; }); }))
        << game.Output();
    const State opened = States().back();
    EXPECT_EQ(opened.comp, 102);
    ASSERT_GE(opened.premierItem, 0);

    // The competition box, then, once its list shows, the Premier Division
    // in it (a loaded machine draws the list some frames after the click).
    ASSERT_TRUE(SeenClickUntil(game, id, kCompBoxX, kCompBoxY, 400, 20,
                               [&] { return Reached([](const State& s) { return s.open == 1; }); }))
        << game.Output();
    ASSERT_TRUE(SeenClickUntil(game, id, kListX, kListFirstY + opened.premierItem * kListPitch, 400, 20,
                               [&] { return Reached([](const State& s) { return s.comp == kPremier; }); }))
        << game.Output();
    const State shown = States().back();
    EXPECT_EQ(shown.standings, 20);
    EXPECT_GT(shown.matchDay, 1);
    Xdo("mousemove --window " + id + " 400 20");
    Sleep(500);

    const Shot shot(g);
    ASSERT_TRUE(shot.ok());
    KeepShot(shot, "tournaments.png");
    // Places 1-3 lead to one competition, 4-5 to another: two shades, the
    // second with less green; the middle of the table has none.
    auto row = [&](int r) { return RgbOf(shot.at(kPlayedX, kRowsY + r * kRowPitch)); };
    for (int r : {0, 2, 3, 4}) EXPECT_TRUE(Yellowish(row(r))) << r << ": " << RgbText(row(r));
    EXPECT_TRUE(SameShade(row(0), row(2))) << RgbText(row(0)) << " / " << RgbText(row(2));
    EXPECT_TRUE(SameShade(row(3), row(4))) << RgbText(row(3)) << " / " << RgbText(row(4));
    EXPECT_GT(row(0).g - row(3).g, 20) << RgbText(row(0)) << " / " << RgbText(row(3));
    EXPECT_FALSE(Yellowish(row(10))) << RgbText(row(10));
    // The match-day list: its matches carry text.
    int dark = 0;
    for (int y = kRowsY + kRowPitch - 5; y <= kRowsY + kRowPitch + 5; ++y)
        for (int x = kFixturesX; x < kFixturesX + kFixturesW; ++x) {
            const Rgb c = RgbOf(shot.at(x, y));
            dark += c.r + c.g + c.b < 200;
        }
    EXPECT_GT(dark, 20);
}

} // namespace
