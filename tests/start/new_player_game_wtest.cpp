// The new-player wizard in the real game, end to end: the game's own
// start-up in a private X server with the default world; a real click on
// the start screen's New game button enters the wizard, which is walked by
// real clicks and typing (xdotool): Forward with both names empty turns the
// first-name label red; a name and a nationality lead on to screens 2 and
// 3; dragging the height slider to its right end shortens the acceleration
// cap and lengthens the strength cap; Forward shows screen 7; Back four
// times returns to the start screen with the new career's file closed.
// The test runs a copy of this program as the game, beside the built data
// folder.
#include "app/globals.h"
#include "app/sqliter.h"
#include "game/screens/modal_frame.h"
#include "game/screens/new_player_attributes.h"
#include "game/screens/new_player_clubs.h"
#include "game/screens/new_player_details.h"
#include "game/screens/new_player_wizard.h"
#include "game/screens/save_game_panel.h"
#include "gui/toolkit.h"
#include "start/start_hooks.h"
#include "start/start_up.h"
#include "support/test_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "game_window_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_NEW_PLAYER_GAME_CHILD";

// --- The game side (the child process) ------------------------------------------------

// The first visible row's offset of the open list of a wizard box (0 when
// none is open), so that the test finds an item after typing ahead.
int OpenListOffset()
{
    for (vek_TComboBox* box : {cmb_NewPlayer_FirstNat, cmb_NewPlayer_DOBDay, cmb_NewPlayer_DOBMonth, cmb_NewPlayer_Age,
                               cmb_NewPlayer_Position, cmb_NewPlayer_SkinCol, cmb_NewPlayer_SkillPreset,
                               cmb_NewPlayer_Ego, cmb_NewPlayer_Intelligence, cmb_NewPlayer4_ClubTeam,
                               cmb_NewPlayer4_FavClubTeam})
        if (box && box->gMenu && box->gMenu->gHidden == 0) return box->gMenu->gTable->gOY;
    return 0;
}

// A line whenever what the test waits for changes, as "key=value" words:
// the screen, whether a database is open, the first-name and date labels'
// colours, box items, the cap bars, the points left, the leagues and the
// typed names (spaces as "_").
void WriteStateOnChange()
{
    static std::string last;
    auto item = [](vek_TComboBox* box) { return box ? box->SelectedItem() : -2; };
    auto text = [](vek_TTextField* field) {
        std::string t = field ? field->GetText() : std::string();
        for (char& c : t)
            if (c == ' ') c = '_';
        return t.empty() ? std::string("-") : t;
    };
    std::ostringstream now;
    now << "screen=" << vek_ScreenName() << " db=" << (db.IsOpen() ? 1 : 0)
        << " namered=" << (lbl_NewPlayer_FName ? lbl_NewPlayer_FName->gTextColour[0] : -1)
        << " dobblue=" << (lbl_NewPlayer_DOB && lbl_NewPlayer_DOB->gTextColour[2] == 255 &&
                           lbl_NewPlayer_DOB->gTextColour[0] == 0 ? 1 : 0)
        << " nation=" << item(cmb_NewPlayer_FirstNat) << " day=" << item(cmb_NewPlayer_DOBDay)
        << " month=" << item(cmb_NewPlayer_DOBMonth) << " age=" << item(cmb_NewPlayer_Age)
        << " position=" << item(cmb_NewPlayer_Position) << " skin=" << item(cmb_NewPlayer_SkinCol)
        << " preset=" << item(cmb_NewPlayer_SkillPreset) << " ego=" << item(cmb_NewPlayer_Ego)
        << " intelligence=" << item(cmb_NewPlayer_Intelligence) << " club=" << item(cmb_NewPlayer4_ClubTeam)
        << " fav=" << item(cmb_NewPlayer4_FavClubTeam)
        << " accel=" << (prg_MaxAcceleration ? prg_MaxAcceleration->GetValue() : -1)
        << " strength=" << (prg_MaxStrength ? prg_MaxStrength->GetValue() : -1)
        << " fitleft=" << totalpointsFitTacTec - GetFitnessSliderTotal()
        << " tacleft=" << totalpointsFitTacTec - GetTacTecSliderTotal()
        << " skillleft=" << totalpointsSkill - GetSkillSliderTotal()
        << " pace=" << (sld_NewPlayer_Fitness1 ? sld_NewPlayer_Fitness1->GetValue() : -1)
        << " included=" << includelist.size() << " menuoy=" << OpenListOffset()
        << " first=" << text(txt_NewPlayer_FName) << " last=" << text(txt_NewPlayer_LName)
        << " save=" << text(txt_Options_SaveName);
    if (now.str() == last) return;
    last = now.str();
    std::ofstream(std::string(std::getenv("HOME")) + "/state.txt", std::ios::app) << last << "\n";
}

TEST(NewPlayerGameChild, RunsTheGame)
{
    if (!std::getenv(kChildVariable)) GTEST_SKIP() << "runs only as the test's game";
    auto checkInput = StartHooks().checkInput;
    StartHooks().checkInput = [checkInput](TFixture* fixture) {
        const int result = checkInput(fixture);
        WriteStateOnChange();
        return result;
    };
    static std::string self = GetExecutablePath();
    char* argv[] = {self.data(), nullptr};
    RunProgram(1, argv);
}

// --- The test side ------------------------------------------------------------------------

// One line of the game's state: its "key=value" words.
struct State {
    std::map<std::string, std::string> v;
    std::string operator[](const std::string& key) const
    {
        auto it = v.find(key);
        return it == v.end() ? std::string() : it->second;
    }
    int num(const std::string& key) const { return std::atoi((*this)[key].c_str()); }
    std::string screen() const { return (*this)["screen"]; }
};

std::vector<State> ReadStates(const std::string& file)
{
    std::vector<State> states;
    std::istringstream in(readFile(file));
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        State s;
        std::istringstream words(line);
        for (std::string w; words >> w;)
            if (size_t eq = w.find('='); eq != std::string::npos) s.v[w.substr(0, eq)] = w.substr(eq + 1);
        states.push_back(s);
    }
    return states;
}

// Points of the 800 x 600 layout (window pixels). The wizard's panels stand
// at (395, 62); the Back / Forward bar at (10, 538).
constexpr int kPanelX = 395, kPanelY = 62;
// The start screen's New game button: panel (40, 170), button (20, 20) 180 x 36.
constexpr int kNewGameX = 40 + 20 + 90, kNewGameY = 170 + 20 + 18;
constexpr int kBackX = 10 + 12 + 65, kForwardX = 10 + 638 + 65, kBarButtonsY = 538 + 12 + 14;
constexpr int kFieldX = kPanelX + 170 + 100;
constexpr int kFirstNameY = kPanelY + 20 + 12;
constexpr int kNationBoxY = kPanelY + 134 + 12;
// The nationality list opens 2 pixels below its box; rows every 22 pixels
// from 5 pixels in.
constexpr int kFirstNationY = kPanelY + 134 + 24 + 2 + 5 + 10;
// The first-name label's text.
constexpr int kNameLabelX = kPanelX + 15, kNameLabelY = kPanelY + 20, kNameLabelW = 150, kNameLabelH = 24;
// Screen 3: the height slider's track and the cap bars' middle rows.
constexpr int kSliderX = kPanelX + 170, kSliderY = kPanelY + 150 + 7, kSliderLength = 205;
constexpr int kBarX = kPanelX + 170, kBarW = 205, kAccelY = kPanelY + 298 + 11, kStrengthY = kPanelY + 328 + 11;

bool Red(const Rgb& c) { return c.r > 140 && c.g < 70 && c.b < 70; }

int RedPixels(const Shot& shot, int x, int y, int w, int h)
{
    int n = 0;
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) n += Red(RgbOf(shot.at(xx, yy)));
    return n;
}

// The filled part of a bar: its red pixels along its middle row.
int Filled(const Shot& shot, int x, int y, int w)
{
    int n = 0;
    for (int xx = x; xx < x + w; ++xx) {
        const Rgb c = RgbOf(shot.at(xx, y));
        n += c.r > 180 && c.g < 60 && c.b < 60;
    }
    return n;
}

class NewPlayerGameWindow : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        fs::create_directory_symlink(fs::path(testsupport::dataDir()), install_.path() / "Data");
    }
    std::vector<State> States() const { return ReadStates(home_.str() + "state.txt"); }
    bool Reached(const std::function<bool(const State&)>& test) const
    {
        const auto states = States();
        return !states.empty() && test(states.back());
    }
    // Waits for the state; a tip box in the way is answered with Return.
    bool AwaitAnsweringTips(const std::function<bool(const State&)>& test, double seconds = 60)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(seconds * 1000));
        while (std::chrono::steady_clock::now() < end) {
            if (WaitFor(2, [&] { return Reached(test); })) return true;
            Xdo("key Return");
        }
        return Reached(test);
    }
    bool OnScreen(const std::string& screen)
    {
        return AwaitAnsweringTips([screen](const State& s) { return s.screen() == screen; });
    }
    // Screen 3's height slider dragged from its middle to its right end.
    void DragHeightToItsEnd()
    {
        const int barX = kSliderX + (kSliderLength - 14) * 49 / 99 + 7;
        Xdo("mousemove --window " + id_ + " " + std::to_string(barX) + " " + std::to_string(kSliderY));
        Sleep(300);
        Xdo("mousedown 1");
        Sleep(200);
        for (int x = barX; x <= kSliderX + kSliderLength + 20; x += 20) {
            Xdo("mousemove --window " + id_ + " " + std::to_string(x) + " " + std::to_string(kSliderY));
            Sleep(60);
        }
        Sleep(200);
        Xdo("mouseup 1");
    }
    void MoveAway()
    {
        Xdo("mousemove --window " + id_ + " 200 20");
        Sleep(600);
    }
    std::string id_;
};

TEST_F(NewPlayerGameWindow, WalksThroughTheFirstScreensAndBackToTheStart)
{
    Game game(exe_, home_.path(), {"--gtest_filter=NewPlayerGameChild.*"}, {{kChildVariable, "1"}});
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id_));
    ASSERT_TRUE(WaitFor(60, [&] { return Reached([](const State& s) { return s.screen() == "startscreen"; }); }))
        << game.Output();
    Sleep(1500); // the splash in front fades
    Click(id_, kNewGameX, kNewGameY);
    ASSERT_TRUE(OnScreen("newplayerscreen1")) << game.Output();
    ASSERT_TRUE(Reached([](const State& s) { return s.num("db") == 1; }));
    const Geometry g = WindowGeometry(id_);
    ASSERT_EQ(g.w, 800);
    Sleep(1500); // the splash in front fades
    MoveAway();
    {
        // Screen 1's panel stands: its first-name label is drawn, not red.
        const Shot shot(g);
        ASSERT_TRUE(shot.ok());
        KeepShot(shot, "newplayer1.png");
        EXPECT_LT(RedPixels(shot, kNameLabelX, kNameLabelY, kNameLabelW, kNameLabelH), 5);
    }

    // Forward with both names empty: the first-name label turns red.
    Click(id_, kForwardX, kBarButtonsY);
    ASSERT_TRUE(WaitFor(20, [&] { return Reached([](const State& s) { return s.num("namered") == 200; }); }))
        << game.Output();
    MoveAway();
    {
        const Shot shot(g);
        KeepShot(shot, "newplayer1_red.png");
        EXPECT_GT(RedPixels(shot, kNameLabelX, kNameLabelY, kNameLabelW, kNameLabelH), 20);
    }

    // A name typed and a nationality chosen.
    Click(id_, kFieldX, kFirstNameY);
    Xdo("type --delay 80 Zoe");
    Xdo("key Return");
    ASSERT_TRUE(WaitFor(20, [&] { return Reached([](const State& s) { return s["first"] == "Zoe"; }); }))
        << game.Output();
    for (int attempt = 0; attempt < 4 && !Reached([](const State& s) { return s.num("nation") >= 0; }); ++attempt) {
        Click(id_, kFieldX, kNationBoxY);
        Sleep(300 + attempt * 700);
        Click(id_, kFieldX - 60, kFirstNationY);
        WaitFor(10, [&] { return Reached([](const State& s) { return s.num("nation") >= 0; }); });
    }
    ASSERT_TRUE(Reached([](const State& s) { return s.num("nation") >= 0; })) << game.Output();

    Click(id_, kForwardX, kBarButtonsY);
    ASSERT_TRUE(OnScreen("newplayerscreen2")) << game.Output();
    Click(id_, kForwardX, kBarButtonsY);
    ASSERT_TRUE(OnScreen("newplayerscreen3")) << game.Output();
    MoveAway();
    const State before = States().back();
    const Shot shot3(g);
    KeepShot(shot3, "newplayer3.png");

    DragHeightToItsEnd();
    ASSERT_TRUE(WaitFor(20, [&] { return Reached([&](const State& s) { return s.num("accel") < before.num("accel"); }); }))
        << game.Output();
    const State after = States().back();
    EXPECT_GT(after.num("strength"), before.num("strength"));
    MoveAway();
    const Shot dragged(g);
    KeepShot(dragged, "newplayer3_dragged.png");
    EXPECT_LT(Filled(dragged, kBarX, kAccelY, kBarW), Filled(shot3, kBarX, kAccelY, kBarW));
    EXPECT_GT(Filled(dragged, kBarX, kStrengthY, kBarW), Filled(shot3, kBarX, kStrengthY, kBarW));

    // Forward shows screen 7 (its tip answered).
    Click(id_, kForwardX, kBarButtonsY);
    ASSERT_TRUE(OnScreen("newplayerscreen7")) << game.Output();
    MoveAway();
    const Shot shot7(g);
    KeepShot(shot7, "newplayer7.png");
    // Screen 3's cap bars are gone from where they stood.
    EXPECT_NE(Filled(shot7, kBarX, kStrengthY, kBarW), Filled(dragged, kBarX, kStrengthY, kBarW));

    // Back four times: screens 3, 2, 1, then the start screen.
    for (const char* screen : {"newplayerscreen3", "newplayerscreen2", "newplayerscreen1", "startscreen"}) {
        Click(id_, kBackX, kBarButtonsY);
        ASSERT_TRUE(WaitFor(20, [&] { return Reached([&](const State& s) { return s.screen() == screen; }); }))
            << screen << "\n" << game.Output();
    }
    EXPECT_EQ(States().back().num("db"), 0);
    EXPECT_TRUE(fs::remove(SaveLoc() + "Save/NewSaveFile.db"));
    EXPECT_FALSE(fs::exists(SaveLoc() + "Save/NewSaveFile.db-wal"));
}

} // namespace
