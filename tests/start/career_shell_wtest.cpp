// A career in the real game, end to end: the game's own start-up in a
// private X server, a career made by the game's creation code (as the
// new-player screens will make it), the home screen with its title bar,
// navigation and news, real clicks on the play button, and a screenshot
// taken with F5. The test runs a copy of this program as the game, beside a
// data folder whose world is the small test world.
#include "app/globals.h"
#include "app/locale.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "start/start_hooks.h"
#include "start/start_up.h"
#include "game/career/career_database.h"
#include "game/model/currency.h"
#include "game/model/user_cash.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_hooks.h"
#include "gui/toolkit.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "support/career_db.h"
#include "support/test_support.h"
#include "career_child_support.h"
#include "state_file_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "game_window_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_SHELL_GAME_CHILD";

// --- The game side (the child process) ------------------------------------------------

int CountOf(const std::string& sql, const std::string& text = "")
{
    TStatement st = text.empty() ? db.Prepare(sql) : db.Prepare(sql, text);
    return st.Next() ? st.Int(0) : -1;
}

// One line per state the test waits for: the game date, the number of news
// items, the screen, the week day, the user's cash, the number of weekly
// finance news items and the title bar's text.
void WriteState()
{
    const int news = CountOf("SELECT COUNT(*) FROM news");
    const int financeNews =
        CountOf("SELECT COUNT(*) FROM news WHERE content = ?", GetLocaleText("CNEWS_FINANCESUPDATED"));
    std::ofstream out(std::string(std::getenv("HOME")) + "/state.txt", std::ios::app);
    out << TDateTime::Get_String(dateGame, "YYYY-MM-DD") << " " << news << " " << vek_ScreenName() << " "
        << TDateTime::WeekDay(dateGame) << " " << GetCash() << " " << financeNews << " "
        << (prg_Title ? prg_Title->gText : std::string()) << "\n";
}

TEST(CareerShellChild, RunsTheGame)
{
    if (!std::getenv(kChildVariable)) GTEST_SKIP() << "runs only as the test's game";
    // The start screen's load and new-career buttons are not built yet: the
    // start shows a new career, made by the creation code the wizard calls.
    // After the career ends, the plain start screen.
    MakeCareerOnFirstStart([] {
        ButtonHome();
        WriteState();
    });
    auto playTime = ShellHooks().playTime;
    ShellHooks().playTime = [playTime](int quiet) {
        playTime(quiet);
        WriteState();
    };
    statefile::WriteMouseEveryFrame();
    static std::string self = GetExecutablePath();
    char* argv[] = {self.data(), nullptr};
    RunProgram(1, argv);
}

// --- The test side ------------------------------------------------------------------------

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

struct State {
    std::string date;
    int news = -1;
    std::string screen;
    int weekDay = -1, cash = -1, financeNews = -1;
    std::string title;
};

State ParseState(const std::string& line)
{
    State s;
    std::istringstream in(line);
    in >> s.date >> s.news >> s.screen >> s.weekDay >> s.cash >> s.financeNews;
    std::getline(in >> std::ws, s.title);
    return s;
}

bool Green(uint32_t rgb) { return int(rgb >> 8 & 255) > int(rgb >> 16 & 255) + 40 && int(rgb >> 8 & 255) > int(rgb & 255) + 40; }
bool Red(uint32_t rgb) { return int(rgb >> 16 & 255) > int(rgb >> 8 & 255) + 40 && int(rgb >> 16 & 255) > int(rgb & 255) + 40; }

// The share of grid points (every 6 pixels) of a rectangle where two shots differ.
double Differs(const Shot& a, const Shot& b, int x0, int y0, int w, int h) { return ShotsDiffer(a, b, x0, y0, w, h, 6); }

// Rows of the home screen's news table (18 pixels each below the heading)
// that differ from the same rows of an empty list.
constexpr int kVisibleRows = 8;
int FilledRows(const Shot& shot, const Shot& emptyList)
{
    int rows = 0;
    for (int row = 0; row < kVisibleRows; ++row) rows += Differs(shot, emptyList, 30, 338 + 18 * row + 3, 460, 12) > 0.3;
    return rows;
}

class CareerShellWindow : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        SetNullBackend(true);   // only for reading pictures
        background_ = LoadPixmap(testsupport::dataDir() + "Media/Backgrounds/bg_main.jpg");
        ASSERT_TRUE(background_);
        // The data folder beside the game, with the test world.
        testsupport::MakeTestWorldDataFolder(install_.path() / "Data");
    }

    std::vector<State> States() const
    {
        std::vector<State> states;
        for (const auto& line : Lines(readFile(home_.str() + "state.txt"))) states.push_back(ParseState(line));
        return states;
    }
    // A click the game sees; the pointer then rests away from the buttons,
    // so that no tool tip covers what is checked.
    void Click(Game& game, const std::string& id, int x, int y) { SeenClick(game, id, x, y, 400, 300); }
    void WaitForCareer(Game& game);
    void AwaitBars(const std::string& id, const Geometry& g);
    void QuitGame(Game& game, const std::string& id);
    void AnswerIncident(Game& game, const std::string& id, const State& state);

    PixmapPtr background_;
};

// Points of the 800 x 600 layout (window pixels): the play button of the
// navigation bar, the quit button of the title bar, the date panel and the
// news list of the home screen.
constexpr int kPlayX = 10 + 596 + 32, kPlayY = 538 + 10 + 16;
constexpr int kQuitX = 10 + 738 + 16, kQuitY = 5 + 10 + 16;
constexpr int kHomeX = 10 + 10 + 16, kHomeY = 538 + 10 + 16;
// The home screen's transfer news button and the rows of its news table.
constexpr int kTransfersX = 10 + 126 + 55, kTransfersY = 310 + 188 + 12;
constexpr int kRowsX = 22, kRowsY = 340, kRowsW = 470, kRowsH = 150;

// A life incident stops the days on its screen: the first answer, then the
// incident's play button (where the home screen's is) goes home.
void CareerShellWindow::AnswerIncident(Game& game, const std::string& id, const State& state)
{
    if (state.screen != "incidentscreen") return;
    Sleep(1500);
    Click(game, id, 10 + 15 + 245, 62 + 255 + 22);
    Sleep(1500);
    Click(game, id, kPlayX, kPlayY);
    Sleep(1500);
}

// The career is made during the start (the loading screen shows its
// progress); the game then writes its first state.
void CareerShellWindow::WaitForCareer(Game& game)
{
    ASSERT_TRUE(WaitFor(300, [&] { return !States().empty() || !game.running(); })) << game.Output();
    ASSERT_TRUE(game.running()) << game.Output();
}

// The home screen's bars drawn: the red quit button and the green play
// button (the splash in front of the home screen has neither there); the
// pointer rests in the middle.
bool BarsShown(const Geometry& g)
{
    const Shot shot(g);
    return Red(shot.at(kQuitX - 12, kQuitY)) && Green(shot.at(kPlayX - 24, kPlayY));
}

void CareerShellWindow::AwaitBars(const std::string& id, const Geometry& g)
{
    Xdo("mousemove --window " + id + " 400 300");
    ASSERT_TRUE(WaitFor(30, [&] { return BarsShown(g); })) << "no title or navigation bar";
    SteadyShot(g);
}

// Quitting saves and backs the career up and returns to the start screen,
// where a held Esc ends the game.
void CareerShellWindow::QuitGame(Game& game, const std::string& id)
{
    Click(game, id, kQuitX, kQuitY);
    ASSERT_TRUE(WaitFor(60, [&] { return fs::exists(SaveLoc() + "Save/TestCareer.bak"); })) << game.Output();
    Xdo("keydown Escape");
    const int code = game.WaitExit(40);
    Xdo("keyup Escape");
    EXPECT_EQ(code, 0) << game.Output();
}

TEST_F(CareerShellWindow, TheHomeScreenPlaysOnAndTakesScreenshots)
{
    Game game(exe_, home_.path(), {"--gtest_filter=CareerShellChild.*"}, {{kChildVariable, "1"}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));

    // Then the home screen stands behind the splash.
    ASSERT_NO_FATAL_FAILURE(WaitForCareer(game));
    const State first = States().front();
    EXPECT_EQ(first.screen, "homescreen");
    EXPECT_GT(first.news, 0);
    const Geometry g = WindowGeometry(id);
    ASSERT_EQ(g.w, 800);
    ASSERT_EQ(g.h, 600);
    ASSERT_NO_FATAL_FAILURE(AwaitBars(id, g));
    const Shot home(g);
    KeepShot(home, "home.png");
    // Title bar with the quit button, navigation, date and news over the background.
    EXPECT_TRUE(Red(home.at(kQuitX - 12, kQuitY))) << std::hex << home.at(kQuitX - 12, kQuitY);
    EXPECT_GT(DiffersFrom(home, background_, 20, 8, 760, 44), 0.5) << "no title bar";
    EXPECT_GT(DiffersFrom(home, background_, 20, 541, 640, 46), 0.5) << "no navigation bar";
    EXPECT_GT(DiffersFrom(home, background_, 684, 541, 100, 46), 0.5) << "no date panel";
    EXPECT_GT(DiffersFrom(home, background_, 15, 314, 500, 210), 0.5) << "no news panel";
    // The news so far are transfer news: their list fills the table.
    Click(game, id, kTransfersX, kTransfersY);
    ASSERT_TRUE(WaitFor(30, [&] { return Differs(Shot(g), home, kRowsX, kRowsY, kRowsW, kRowsH) > 0.02; }))
        << "no transfer news listed";
    const Shot transfers = SteadyShot(g);

    // Play until the date moves on: a day the user follows first shows its
    // fixtures, the next click plays it, the one after goes on to later days.
    size_t seen = States().size();
    State last = first;
    // A quiet day brings no news item: play on (a few days at most) until one comes.
    for (int click = 0; click < 12 && (last.date == first.date || last.news <= first.news); ++click) {
        Click(game, id, kPlayX, kPlayY);
        ASSERT_TRUE(WaitFor(120, [&] { return States().size() > seen; })) << "click " << click << "\n" << game.Output();
        seen = States().size();
        last = States().back();
        AnswerIncident(game, id, last);
    }
    EXPECT_NE(last.date, first.date);
    EXPECT_GT(last.news, first.news);
    // Back on a career screen with the bars; the date panel shows the new date.
    ASSERT_TRUE(WaitFor(30, [&] { return BarsShown(g); }));
    // Home again (its personal news), then its transfer news. The new item
    // joins one of the two lists: a list grows, or a full list (newest
    // first) shows a new item on top. A loaded machine draws the switched
    // list late: each shot is taken again until it shows the change (or
    // holds still once the time is up).
    const auto dateShown = [&](const Shot& s) { return Differs(home, s, 684, 541, 100, 46) > 0.02; };
    const auto personalGrewIn = [&](const Shot& s) {
        return FilledRows(s, home) > FilledRows(home, home) || Differs(s, home, kRowsX, kRowsY, kRowsW, kRowsH) > 0.02;
    };
    const int transfersBefore = FilledRows(transfers, home);
    const auto transfersGrewIn = [&](const Shot& s) {
        return FilledRows(s, home) > transfersBefore || Differs(transfers, s, kRowsX, kRowsY, kRowsW, kRowsH) > 0.02;
    };
    Click(game, id, kHomeX, kHomeY);
    Shot laterPersonal(g);
    if (!WaitFor(15, [&] {
            laterPersonal = Shot(g);
            return dateShown(laterPersonal) && personalGrewIn(laterPersonal);
        }))
        laterPersonal = SteadyShot(g);
    const bool personalGrew = personalGrewIn(laterPersonal);
    Click(game, id, kTransfersX, kTransfersY);
    Shot later(g);
    if (!WaitFor(15, [&] {
            later = Shot(g);
            return dateShown(later) && Differs(later, laterPersonal, kRowsX, kRowsY, kRowsW, kRowsH) > 0.02 &&
                   (personalGrew || transfersGrewIn(later));
        }))
        later = SteadyShot(g);
    KeepShot(transfers, "transfers.png");
    KeepShot(later, "later.png");
    EXPECT_TRUE(dateShown(later)) << "the date did not change on screen";
    const int transfersAfter = FilledRows(later, home);
    EXPECT_GT(transfersBefore, 0);
    const bool transfersGrew = transfersGrewIn(later);
    EXPECT_TRUE(personalGrew || transfersGrew) << "the news list did not grow: transfers " << transfersBefore
                                               << " then " << transfersAfter;

    // F5 writes the finished frame as the first screenshot.
    const std::string shotFile = SaveLoc() + "Images/Screenshots/Screenshot_1.jpg";
    EXPECT_FALSE(fs::exists(shotFile));
    Xdo("keydown F5");
    Sleep(300);
    Xdo("keyup F5");
    ASSERT_TRUE(WaitFor(10, [&] { return fs::exists(shotFile) && fs::file_size(shotFile) > 1000; }));
    PixmapPtr written;
    ASSERT_TRUE(WaitFor(10, [&] { return (written = LoadPixmap(shotFile)) != nullptr; }));
    EXPECT_EQ(written->Width(), 800);
    EXPECT_EQ(written->Height(), 600);
    EXPECT_GT(Shot(g).Matches(written), 0.9);
    EXPECT_TRUE(Green(written->ReadPixel(kPlayX - 24, kPlayY) & 0xFFFFFF));
    EXPECT_FALSE(fs::exists(SaveLoc() + "Images/Screenshots/Screenshot_2.jpg"));

    ASSERT_NO_FATAL_FAILURE(QuitGame(game, id));
    TSQLiter check;
    ASSERT_EQ(check.Open(SaveLoc() + "Save/TestCareer.db"), 0);
    TStatement st = check.Prepare("SELECT year, month, day FROM gamedata WHERE id = 1");
    ASSERT_TRUE(st.Next());
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", st.Int(0), st.Int(1), st.Int(2));
    EXPECT_EQ(date, last.date);
}

// Real clicks on the play button run the days to a Friday: the week is paid,
// the title bar shows the new cash and the saved career agrees with it.
TEST_F(CareerShellWindow, FridayPaysTheWeekIntoTheTitleBarAndTheSave)
{
    Game game(exe_, home_.path(), {"--gtest_filter=CareerShellChild.*"}, {{kChildVariable, "1"}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    ASSERT_NO_FATAL_FAILURE(WaitForCareer(game));
    const State first = States().front();
    EXPECT_EQ(first.title, TCurrency::GetString(OpCurrency, first.cash));
    const Geometry g = WindowGeometry(id);
    ASSERT_NO_FATAL_FAILURE(AwaitBars(id, g));
    const Shot before(g);

    size_t seen = States().size();
    State last = first;
    // The creation's own first days may end on a Friday: the next one counts.
    for (int click = 0; click < 16 && (last.weekDay != 5 || last.date == first.date); ++click) {
        Click(game, id, kPlayX, kPlayY);
        ASSERT_TRUE(WaitFor(120, [&] { return States().size() > seen; })) << "click " << click << "\n" << game.Output();
        seen = States().size();
        last = States().back();
        AnswerIncident(game, id, last);
    }
    ASSERT_EQ(last.weekDay, 5) << last.date;
    ASSERT_NE(last.date, first.date);
    EXPECT_NE(last.cash, first.cash);
    EXPECT_EQ(last.financeNews, 1); // last week's item was replaced
    EXPECT_EQ(last.title, TCurrency::GetString(OpCurrency, last.cash));
    // The title bar's picture changed with the money.
    ASSERT_TRUE(WaitFor(30, [&] { return BarsShown(g); }));
    EXPECT_TRUE(WaitFor(20, [&] { return Differs(Shot(g), before, 20, 8, 700, 44) > 0.0; }))
        << "the title bar still shows the old money";

    // Quitting saves the career: its finances row holds the cash shown.
    ASSERT_NO_FATAL_FAILURE(QuitGame(game, id));
    TSQLiter check;
    ASSERT_EQ(check.Open(SaveLoc() + "Save/TestCareer.db"), 0);
    TStatement st = check.Prepare("SELECT cash FROM finances WHERE id = (SELECT playerid FROM gamedata WHERE id = 1)");
    ASSERT_TRUE(st.Next());
    EXPECT_EQ(st.Int(0), last.cash);
}

} // namespace
