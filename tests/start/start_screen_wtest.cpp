// The start screen in the real game, end to end: the game's own start-up in
// a private X server with the small test world, a career made by the game's
// creation code and a replay in its save folder, then real clicks: the load
// panel (dimming the other buttons), loading the career onto the home
// screen, quitting back, deleting the career, the replays list, and a quick
// match handed to the match and back. The test runs a copy of this program
// as the game.
#include "app/applog.h"
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/sqliter.h"
#include "start/start_hooks.h"
#include "start/start_up.h"
#include "game/model/message_tip.h"
#include "game/model/replay_data.h"
#include "game/screens/message_box.h"
#include "game/screens/modal_frame.h"
#include "game/screens/modal_ui.h"
#include "game/screens/quick_match.h"
#include "game/screens/start_screen.h"
#include "gui/toolkit.h"
#include "platform/stream.h"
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

constexpr const char* kChildVariable = "TVL_START_SCREEN_CHILD";

// --- The game side (the child process) ------------------------------------------------

bool Shown(const vek_TGadget* g) { return g && g->gHidden == 0; }

// What the test waits for.
std::string StateLine()
{
    std::ostringstream now;
    now << vek_ScreenName() << " " << bMessageBoxIsUp << " " << Shown(pan_LoadGame) << Shown(pan_LoadReplay)
        << Shown(pan_QuickMatch) << " " << (db.IsOpen() ? 1 : 0) << " " << TDateTime::Get_String(dateGame, "YYYY-MM-DD")
        << " " << (tbl_LoadGame_Load ? tbl_LoadGame_Load->CountItems() : -1) << " "
        << (cmb_QuickMatch_Nation1 ? cmb_QuickMatch_Nation1->CountItems() : -1) << " "
        << (tbl_LoadGame_Load && tbl_LoadGame_Load->CountItems() > 0
                ? tbl_LoadGame_Load->GetText(tbl_LoadGame_Load->CountItems() - 1, 0)
                : std::string("-"))
        << " "
        << (tbl_LoadReplay && tbl_LoadReplay->CountItems() > 0
                ? tbl_LoadReplay->GetText(0, 1) + "|" + tbl_LoadReplay->GetText(0, 2)
                : std::string("-"));
    return now.str();
}

// A replay header as the game writes it: "Tom Table", AAA v BBB, 2-1.
void WriteReplay(const std::string& path)
{
    TReplayHeaderData h;
    h.pname = "Tom Table";
    h.sixname1 = "AAA";
    h.sixname2 = "BBB";
    h.scr1 = 2;
    h.scr2 = 1;
    std::ostringstream bytes;
    WriteReplayHeaderData(bytes, h);
    StreamPtr out = WriteStream(path);
    if (!out) std::_Exit(5);
    out->WriteBytes(bytes.str());
    out->Close();
}

TEST(StartScreenChild, RunsTheGame)
{
    if (!std::getenv(kChildVariable)) GTEST_SKIP() << "runs only as the test's game";
    // The first start screen makes the career (as the wizard would) and
    // closes it; every start screen is the real one.
    StartHooks().setUpScreenStartGame = [] {
        static bool made = false;
        if (!made) {
            made = true;
            // Debug mode (kept for the log) would add its monthly copies.
            const int debug = gDebugMode;
            gDebugMode = 0;
            MakeDefaultCareerOrExit();
            gDebugMode = debug;
            TMessageTip::TipsOff();
            InstallModalCareerUi();
            db.Close();
            dbGame = "TVL4.db";
            PlayerId = PlayerClubId = 0;
            dateGame = TDateTime::FromDate(2008, 6, 1);
            WriteReplay(gSaveLoc + "Replays/Final.rep");
        }
        SetUpScreen_StartGame();
        return 0;
    };
    // The clicks wait for the game to see the pointer and the button.
    statefile::WriteMouseEveryFrame();
    statefile::RunGameWritingState(StateLine);
}

// --- The test side ------------------------------------------------------------------------

struct State {
    std::string screen;
    int box = -1;       // a modal box is up
    std::string panels; // panels: load, replays, quick match as 0/1
    int dbOpen = -1;
    std::string date;
    int careers = -1, nations = -1;
    std::string lastCareer, replay;
};

std::vector<State> ReadStates(const std::string& home)
{
    std::vector<State> states;
    for (const std::string& line : statefile::Lines(home)) {
        State s;
        std::istringstream in(line);
        in >> s.screen >> s.box >> s.panels >> s.dbOpen >> s.date >> s.careers >> s.nations >> s.lastCareer;
        std::getline(in >> std::ws, s.replay);
        states.push_back(s);
    }
    return states;
}

// Points of the 800 x 600 layout (window pixels): the start buttons (panel
// at 40, 170; buttons 180 x 36 from 20, 20 every 46), the side panels' first
// row and buttons (panel at 290, 150; table rows from 10 + heading; buttons
// at y 294), the title bar's quit button.
constexpr int kStartX = 40 + 20 + 90;
constexpr int kNewY = 170 + 20 + 18, kLoadY = kNewY + 46, kQuickY = kLoadY + 46, kReplaysY = kQuickY + 46;
constexpr int kRowX = 290 + 120, kRowY = 150 + 10 + 20 + 10;
constexpr int kPanelButtonY = 150 + 294 + 16;
constexpr int kLeftButtonX = 290 + 10 + 70, kMiddleButtonX = 290 + 165 + 70, kRightButtonX = 290 + 320 + 70;
constexpr int kQuitX = 10 + 738 + 16, kQuitY = 5 + 10 + 16;

class StartScreenWindow : public StateWindowTest<State, ReadStates> {
protected:
    void SetUp() override
    {
        StateWindowTest::SetUp();
        if (IsSkipped()) return;
        SetNullBackend(true); // only for reading the background
        background_ = LoadPixmap(testsupport::dataDir() + "Media/Backgrounds/bg_main.jpg");
        ASSERT_TRUE(background_);
        testsupport::MakeTestWorldDataFolder(install_.path() / "Data");
        // Debug mode: the program writes its log to the save folder.
        std::string ini = kDefaultSettings;
        ini.replace(ini.find("debug=0"), 7, "debug=1");
        writeFile(SaveLoc() + "Settings/Settings.ini", ini);
    }
    // A click the game sees, the pointer then away from the buttons.
    void ClickAway(Game& game, const std::string& id, int x, int y) { SeenClick(game, id, x, y, 780, 130); }
    PixmapPtr background_;
};

// How far two colours are apart (largest channel).
int Distance(uint32_t a, uint32_t b)
{
    int diff = 0;
    for (int s = 0; s < 24; s += 8) diff = std::max(diff, std::abs(int(a >> s & 255) - int(b >> s & 255)));
    return diff;
}

// How far a pixel of the shot is from the background's.
int FromBackground(const Shot& shot, const PixmapPtr& bg, int x, int y)
{
    const uint32_t a = shot.at(x, y), b = bg->ReadPixel(x, y) & 0xFFFFFF;
    int diff = 0;
    for (int s = 0; s < 24; s += 8) diff = std::max(diff, std::abs(int(a >> s & 255) - int(b >> s & 255)));
    return diff;
}

TEST_F(StartScreenWindow, LoadDeleteReplaysAndQuickMatchByClicks)
{
    Game game(exe_, home_.path(), {"--gtest_filter=StartScreenChild.*"}, {{kChildVariable, "1"}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    ASSERT_TRUE(WaitState(game, 300, [](const State& s) { return s.screen == "startscreen"; })) << game.Output();
    const Geometry g = WindowGeometry(id);
    ASSERT_EQ(g.w, 800);
    Xdo("mousemove --window " + id + " 780 130");
    // The splash in front of the start screen fades; off the panels the
    // background shows.
    ASSERT_TRUE(WaitFor(60, [&] { return FromBackground(Shot(g), background_, 600, 120) < 12; }));
    Sleep(1500);

    // The four buttons stand over the background.
    const Shot before(g);
    ASSERT_TRUE(before.ok());
    KeepShot(before, "start.png");
    for (int y : {kNewY, kLoadY, kQuickY, kReplaysY}) EXPECT_GT(FromBackground(before, background_, kStartX - 60, y), 20) << y;

    // Load opens its panel and dims the other three.
    ASSERT_TRUE(ClickUntil(game, id, kStartX, kLoadY, [](const State& s) { return s.panels == "100"; }))
        << readFile(home_.str() + "state.txt");
    EXPECT_EQ(Last().careers, 1) << readFile(home_.str() + "state.txt");
    EXPECT_EQ(Last().lastCareer, "TestCareer");
    Sleep(500);
    const Shot open(g);
    KeepShot(open, "load.png");
    // A dimmed button lets the panel behind it through: its face comes
    // nearer the panel's colour (beside the button), the Load button's not.
    const int faceX = kStartX - 60, panelX = 40 + 8;
    for (int y : {kNewY, kQuickY, kReplaysY}) {
        const int before1 = Distance(before.at(faceX, y), before.at(panelX, y));
        const int dimmed = Distance(open.at(faceX, y), open.at(panelX, y));
        EXPECT_LT(dimmed, before1 - 8) << "not dimmed at y " << y;
        EXPECT_GT(dimmed, 3) << "the button vanished at y " << y;
    }
    EXPECT_LT(Distance(open.at(faceX, kLoadY), before.at(faceX, kLoadY)), 8);
    // A dimmed button does nothing.
    ClickAway(game, id, kStartX, kNewY);
    ClickAway(game, id, kStartX, kReplaysY);
    EXPECT_TRUE(Reached([](const State& s) { return s.screen == "startscreen" && s.panels == "100"; }));

    // The row and Load: the career's home screen on its date (read while the
    // career is closed: the game holds it exclusively once loaded).
    std::string careerDate;
    {
        TSQLiter file;
        ASSERT_EQ(file.Open(SaveLoc() + "Save/TestCareer.db", 1, TSQLiter::OpenMode::ReadOnly), SQLITE_OK);
        TStatement st = file.Prepare("SELECT year, month, day FROM gamedata WHERE id = 1");
        ASSERT_TRUE(st.Next());
        careerDate = TDateTime::Get_String(TDateTime::FromDate(st.Int(0), st.Int(1), st.Int(2)), "YYYY-MM-DD");
    }
    ClickAway(game, id, kRowX, kRowY);
    ASSERT_TRUE(ClickUntil(game, id, kLeftButtonX, kPanelButtonY,
                           [](const State& s) { return s.screen == "homescreen"; }, 30))
        << game.Output();
    EXPECT_NE(Last().date, "2008-06-01");
    EXPECT_EQ(Last().date, careerDate);
    EXPECT_EQ(Last().dbOpen, 1);

    // Quit (Yes) returns to the start screen with nothing open.
    Sleep(500);
    ASSERT_TRUE(ClickUntil(game, id, kQuitX, kQuitY, [](const State& s) { return s.box == 1; }));
    Sleep(500);
    Xdo("key Return");
    ASSERT_TRUE(WaitState(game, 60, [](const State& s) { return s.screen == "startscreen" && s.dbOpen == 0; }))
        << game.Output();
    const std::string career = SaveLoc() + "Save/TestCareer";
    ASSERT_TRUE(fs::exists(career + ".db"));
    ASSERT_TRUE(fs::exists(career + ".bak"));

    // Delete with Yes removes the career and its backup.
    ASSERT_TRUE(ClickUntil(game, id, kStartX, kLoadY, [](const State& s) { return s.panels == "100"; }));
    ClickAway(game, id, kRowX, kRowY);
    ASSERT_TRUE(ClickUntil(game, id, kRightButtonX, kPanelButtonY, [](const State& s) { return s.box == 1; }));
    Sleep(500);
    Xdo("key Return");
    ASSERT_TRUE(WaitState(game, 20, [](const State& s) { return s.careers == 0; })) << game.Output();
    EXPECT_FALSE(fs::exists(career + ".db"));
    EXPECT_FALSE(fs::exists(career + ".bak"));
    const auto closed = [](const State& s) { return s.panels == "000"; };
    ASSERT_TRUE(ClickUntil(game, id, kStartX, kLoadY, closed));

    // The replays list.
    ASSERT_TRUE(ClickUntil(game, id, kStartX, kReplaysY, [](const State& s) { return s.panels == "010"; }));
    EXPECT_EQ(Last().replay, "AAA v BBB|2-1");
    ASSERT_TRUE(ClickUntil(game, id, kStartX, kReplaysY, closed));

    // Quick match: the combos fill, Play reaches the match and comes back.
    ASSERT_TRUE(ClickUntil(game, id, kStartX, kQuickY, [](const State& s) { return s.panels == "001"; }, 60))
        << game.Output();
    ASSERT_TRUE(WaitState(game, 120, [](const State& s) { return s.nations > 1; })) << game.Output();
    EXPECT_EQ(Last().dbOpen, 1);
    ASSERT_TRUE(ClickUntil(game, id, kMiddleButtonX, kPanelButtonY,
                           [](const State& s) { return s.panels == "000" && s.dbOpen == 0; }, 30))
        << game.Output();
    EXPECT_EQ(Last().screen, "startscreen");

    Xdo("keydown Escape");
    const int code = game.WaitExit(40);
    Xdo("keyup Escape");
    EXPECT_EQ(code, 0) << game.Output();
    const std::string log = readFile(SaveLoc() + "torvalo.log");
    // The quick match set up the 3D match and was left by its quit button.
    const auto at = log.find("EngineSetUp: ");
    ASSERT_NE(at, std::string::npos) << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    EXPECT_NE(log.find("ButtonMatchQuit: quit", at), std::string::npos);
}

} // namespace
